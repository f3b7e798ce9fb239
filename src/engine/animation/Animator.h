#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Rig.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/content/ContentNode.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AnimatorLayer;

// How much of the turn towards a point each part of a figure makes.
struct LookWeights {
    float Overall = 1;
    float Body = 0;
    float Head = 0.5f;
    float Eyes = 1;
};

// Moves its object and the objects below it, models and widgets alike, through the states of a graph. Disabled, it
// holds still; hidden and shown again, it starts over.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;
    bool LoadChild(const ContentNode& node) override;
    void OnLoaded() override;

    float Speed = 1;
    bool AutoPlay = true;  // otherwise it rests until a state is played or reached from anywhere

    const std::shared_ptr<AnimatorGraph>& Graph() const { return m_graph; }
    // Starts over at rest with another graph, or with none.
    void SetGraph(std::shared_ptr<AnimatorGraph> graph);
    void LoadGraph(std::string_view path);

    // These take effect at the next step, and the last call wins. An unknown state is a fault.
    // A loop that is already playing plays on.
    void Play(std::string_view state);
    // Time 0 enters the state anew; a later time only moves within it when it is already playing.
    void PlayAt(std::string_view state, float normalizedTime);
    void PlayAtSeconds(std::string_view state, float seconds);

    bool HasState(std::string_view state) const;
    AnimatorState CurrentState(int layer = 0) const;
    bool IsIn(std::string_view state, int layer = 0) const { return CurrentState(layer).IsName(state); }
    int LayerIndex(std::string_view name) const;  // -1 when there is none

    // Parameters need no declaration and start at 0. A trigger is cleared by the transition that it opens.
    void SetBool(std::string_view name, bool value) { SetInt(name, value); }
    bool GetBool(std::string_view name) const { return GetInt(name) != 0; }
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetInt(name, 0); }

    // From now on this animator plays another of the graph's clips in that state. The state is not restarted.
    void OverrideClip(const AnimatorState& state, std::string_view clip);
    std::string CurrentClip(int layer = 0) const;
    // Seconds, by the clip's place in the graph; 0 when there is no such clip.
    float ClipLength(int index = 0) const;

    // Turns the bones "Spine", "Head", "PupilL" and "PupilR" towards a point of the world for the next step. Without
    // a call in a frame they drift back.
    void LookAt(Vec3 point, LookWeights weights);

    // The frame loop calls this between Tick and LateTick.
    void Step(float seconds);

private:
    friend class AnimatorLayer;
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };
    struct Gaze {
        Vec2 body{0}, head{0}, eyes{0};  // degrees down and to the right
    };

    void OnActivate() override;
    void OnDeactivate() override;

    void Prepare();
    void Request(std::string_view state, std::optional<float> time, bool inSeconds);
    const Clip* ClipOf(const AnimatorGraph::State& state) const;
    bool Holds(const AnimatorGraph::Condition& condition) const;
    void UseUp(const AnimatorGraph::Condition& condition);
    Pose FollowGaze(float seconds);

    std::shared_ptr<AnimatorGraph> m_graph;
    std::optional<ContentNode> m_ownGraph;
    Rig m_rig;
    std::vector<std::shared_ptr<AnimatorLayer>> m_layers;
    std::map<std::string, Parameter, std::less<>> m_parameters;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> m_overrides;
    std::optional<Gaze> m_gaze;
    Gaze m_wantedGaze;
};

}  // namespace engine

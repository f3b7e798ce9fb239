#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Animator.h"

namespace engine {

// One layer of one animator at work: the state it is in, its time there, and the fade from the pose it left.
class AnimatorLayer {
public:
    struct Request {
        int State = 0;
        std::optional<float> Time;
        bool InSeconds = false;
    };

    AnimatorLayer(Animator& animator, int index);

    const AnimatorGraph::Layer& Definition() const { return m_definition; }
    bool IsPlaying() const { return m_state.has_value(); }
    AnimatorState Current() const;
    const Clip* CurrentClip() const;

    void Ask(const Request& request) { m_request = request; }
    void Step(float seconds);
    void Leave();
    void AddPosture(Rig::Posture& sum);

private:
    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorState&);

    float Length() const;
    void Advance(float seconds);
    void GrantRequests();
    void Grant(const Request& request);
    bool TakeFirstOpen(const std::vector<AnimatorGraph::Transition>& ways, bool fromAnywhere);
    void Enter(int state, float blend);
    void Notify(int state, Hook hook, const AnimatorState& info);

    Animator& m_animator;
    const std::shared_ptr<AnimatorGraph> m_graph;
    const AnimatorGraph::Layer& m_definition;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> m_behaviours;  // by state

    std::optional<int> m_state;
    std::optional<Request> m_request;
    // Normalised. In double precision, since a loop may stay in its state for days, and a float of that many turns
    // would take in each frame's step only to the nearest of its coarse steps.
    double m_time = 0;

    Rig::Posture m_shown;
    Rig::Posture m_left;
    float m_blend = 0;
    float m_blended = 0;
};

}  // namespace engine

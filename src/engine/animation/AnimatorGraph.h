#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

// The states of an animator, their clips and the ways between them. Shared by all animators that use it.
class AnimatorGraph {
public:
    // A test of one parameter; flags and triggers count as 0 or 1.
    struct Condition {
        std::string Parameter;
        int Value = 0;
        bool Equal = false;
    };
    struct Transition {
        int To = 0;
        std::vector<Condition> When;
        float After = 0;  // in clip lengths
        float Blend = 0;  // seconds
    };
    struct State {
        std::string Name;
        std::string Tag;
        std::shared_ptr<const Clip> Motion;  // none holds the rest pose for a second
        float Speed = 1;
        std::vector<std::string> Behaviours;
        std::vector<Transition> Transitions;  // the first that holds is taken
    };
    struct Layer {
        std::string Name;
        std::vector<State> States;  // the first is where it starts
        std::vector<Transition> FromAnywhere;

        std::optional<int> Find(std::string_view state) const;
    };

    static std::shared_ptr<AnimatorGraph> FromContent(const ContentNode& node);

    ClipSet Motions;
    std::vector<Layer> Layers;  // their poses add up
    float Blend = 0;            // seconds, wherever a transition names no other, and for states played by name

private:
    Layer ReadLayer(const ContentNode& node, std::string name) const;
    State ReadState(const ContentNode& node) const;
    void ReadWaysOut(const ContentNode& node, Layer& layer) const;
    void ReadSharedWay(const ContentNode& node, Layer& layer) const;
    Transition ReadTransition(const ContentNode& node, const Layer& layer) const;
};

}  // namespace engine

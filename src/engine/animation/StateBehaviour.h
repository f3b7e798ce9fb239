#pragma once

#include <string>
#include <string_view>

#include "engine/core/Registry.h"

namespace engine {

class Animator;

// Where one layer of an animator stands. Its name is empty before the first step.
struct AnimatorState {
    std::string Name;
    std::string Tag;
    std::string LayerName;
    std::string Slot;          // the clip that the graph gives the state, whatever overrides it
    float Length = 0;          // of the clip, in seconds
    float NormalizedTime = 0;  // in clip lengths; runs on past 1

    // True for "idle" and for "Base Layer.idle".
    bool IsName(std::string_view name) const { return name == Name || name == LayerName + "." + Name; }
    bool HasTag(std::string_view tag) const { return tag == Tag; }
};

// Logic that a graph attaches to a state: <state name="idle" behaviours="Fidget"/>. Every animator makes its own for
// each state. OnUpdate comes at each step after the one that entered the state; hiding the object leaves the state.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnEnter(Animator&, const AnimatorState&) {}
    virtual void OnUpdate(Animator&, const AnimatorState&) {}
    virtual void OnExit(Animator&, const AnimatorState&) {}
};

}  // namespace engine

// Lets graphs name the class. Put in its source file, inside its namespace.
#define REGISTER_STATE_BEHAVIOUR(Class) REGISTER_CLASS(::engine::StateBehaviour, Class)

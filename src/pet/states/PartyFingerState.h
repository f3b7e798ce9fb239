#pragma once

#include "engine/animation/StateBehaviour.h"

namespace tuvo {

// Keeps track, on the looping party dance, of whether the finger snap of the current round has come yet.
class PartyFingerState : public engine::StateBehaviour {
public:
    bool playSound = false;
    float mark_time = 0.6533333f;  // of a round

    void OnEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
    void OnUpdate(engine::Animator& animator, const engine::AnimatorState& state) override;
};

}  // namespace tuvo

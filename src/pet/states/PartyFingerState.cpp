#include "pet/states/PartyFingerState.h"

#include <cmath>

namespace tuvo {

REGISTER_STATE_BEHAVIOUR(PartyFingerState);

void PartyFingerState::OnEnter(engine::Animator& animator, const engine::AnimatorState& state) {
    OnUpdate(animator, state);
}

void PartyFingerState::OnUpdate(engine::Animator&, const engine::AnimatorState& state) {
    const float round = state.NormalizedTime - std::floor(state.NormalizedTime);
    playSound = round > mark_time;
}

}  // namespace tuvo

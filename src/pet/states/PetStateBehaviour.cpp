#include "pet/states/PetStateBehaviour.h"

namespace tuvo {

void PetStateBehaviour::Perform(Animator& animator, const AnimatorState& state, const VoicedClip& choice) {
    animator.OverrideClip(state, choice.Clip);
    if (choice.Voice) Pet().Say(*choice.Voice);
}

}  // namespace tuvo

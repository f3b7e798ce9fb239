#include "pet/states/PetStateBehaviour.h"

#include "core/Main.h"
#include "core/UserManager.h"

namespace tuvo {

CharacterController& PetStateBehaviour::Pet() { return *Main::Instance->TuvoCharacter; }

void PetStateBehaviour::Perform(Animator& animator, const AnimatorState& state, const VoicedClip& choice) {
    animator.OverrideClip(state, choice.Clip);
    if (choice.Voice) Pet().Say(*choice.Voice);
}

VoicedClip PetStateBehaviour::ForOwnRole(const VoicedClip& big, const VoicedClip& two) {
    return Main::Instance->UserManager->GetUserRole() == UserManager::Role::Big ? big : two;
}

}  // namespace tuvo

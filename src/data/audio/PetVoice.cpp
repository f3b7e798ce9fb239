/*
 * Looks up the pet's voice source, giving null if Main, the pet or its data is absent.
 */
#include "data/audio/PetVoice.h"

#include "core/Main.h"
#include "pet/CharacterController.h"

namespace tuvo {

Ref<AudioSource> PetVoice() {
    const CharacterController* pet = Main::Instance ? Main::Instance->TuvoCharacter.get() : nullptr;
    return pet && pet->Data() ? pet->Data()->VoiceSource : nullptr;
}

}  // namespace tuvo

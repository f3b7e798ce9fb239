/*
 * Checks that switching the pet's voice off waits for the line being spoken, and that switching it
 * on again cancels this.
 */
#include "data/audio/PetVoice.h"

#include "data/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using PetVoiceTest = GameFixture;

TEST_F(PetVoiceTest, FinishesItsLineBeforeItGoesOffUnlessItIsWantedAgain) {
    NewGame();
    for (const bool wantedAgain : {true, false}) {
        const float length = AudioManager::PlaySound(AudioEnum::SELECT_BIGTUVO, PetVoice())->Clip->Length();
        AudioManager::SetCharacterSoundEnabled(false);
        EXPECT_TRUE(PetVoice()->IsPlaying());
        if (wantedAgain) AudioManager::SetCharacterSoundEnabled(true);
        // The wait runs just past the clip's end, when a pending switch-off must have taken
        // effect.
        Wait(length + 0.2);
        EXPECT_EQ(AudioManager::CharacterSoundEnabled(), wantedAgain);
    }
}

}  // namespace
}  // namespace tuvo

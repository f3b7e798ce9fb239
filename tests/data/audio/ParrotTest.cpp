/*
 * Drives the parrot's window by play scripts, with a fake audio device that supplies the
 * microphone's input. The tests follow the parrot from idling through hearing to speaking by its
 * animation state, by whether the device records, and by the audio source on the parrot's object.
 * They also check that the game's own sound returns after the window closes.
 */
#include "data/audio/AudioManager.h"
#include "data/audio/MicrophoneInput.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "support/FakeAudioDevice.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

class ParrotTest : public GameFixture {
protected:
    // Sound and game time advance together in steps of 0.2 seconds, so four fifths are 0.8 seconds
    // of speech.
    void Speak(float level, int fifths) {
        for (int i = 0; i < fifths; ++i) {
            audio.Say(level, 0.2f);
            Wait(0.2);
        }
    }
    static std::string Pose() { return MicrophoneInput::Instance->Object().Get<Animator>()->CurrentState().Name; }

    FakeAudio audio;
};

TEST_F(ParrotTest, RepeatsWhatItHearsHigherAndListensAgain) {
    NewGame();
    Play("tap ParrotBtn; wait 1");
    Speak(0.2f, 8);
    EXPECT_EQ(Pose(), "ZJM_YW_StandbyBlink");
    Speak(0.6f, 4);
    // A level at the threshold neither starts keeping nor ends it.
    Speak(0.2f, 2);
    EXPECT_EQ(Pose(), "ZJM_YW_Hear");
    Speak(0, 4);
    EXPECT_EQ(Pose(), "ZJM_YW_Say");
    EXPECT_FALSE(audio.IsRecording());

    const Ref<AudioSource> beak = MicrophoneInput::Instance->Object().Get<AudioSource>();
    EXPECT_TRUE(beak->IsPlaying());
    EXPECT_EQ(beak->Pitch, 1.5f);
    // The 0.8 seconds of speech and the 0.4 at the threshold are kept with part of the silence
    // after them: 1.4 seconds, give or take one step.
    EXPECT_NEAR(beak->Clip->Length(), 1.4f, 0.21f);
    // At pitch 1.5 a clip of 1.4 seconds lasts about 0.93, so two seconds cover the reply and the
    // return to listening.
    Wait(2);
    EXPECT_TRUE(audio.IsRecording());

    Play("tap ParrotSpeakWin/CloseBtn; wait 1");
    EXPECT_FALSE(audio.IsRecording());
}

TEST_F(ParrotTest, ClosingEndsTheWaitForAMicrophoneThatNeverDelivers) {
    NewGame();
    Play("tap ParrotBtn; wait 3");
    EXPECT_TRUE(audio.IsRecording());
    Play("tap ParrotSpeakWin/CloseBtn; wait 1");
    EXPECT_FALSE(audio.IsRecording());
}

TEST_F(ParrotTest, WithoutAMicrophoneItOnlyIdles) {
    NewGame();
    // The device goes before the window opens, so the parrot finds no microphone; the coin sound
    // at the end shows that closing still unmutes the game.
    engine::Audio::UseDevice(nullptr);
    Play("tap ParrotBtn; wait 2");
    EXPECT_EQ(Pose(), "ZJM_YW_StandbyBlink");
    Play("tap ParrotSpeakWin/CloseBtn; wait 1");
    EXPECT_TRUE(AudioManager::PlaySound(AudioEnum::GET_COIN));
}

TEST_F(ParrotTest, MutesTheGameWithoutTouchingThePlayersChoice) {
    Play("set pref MusicEnabled 0");
    NewGame();
    // The window silences the game without storing SoundEnabled as 0, and closing it must not
    // switch on the music that the player had turned off.
    Play("window 3801; wait 1; expect not pref SoundEnabled = 0");
    EXPECT_FALSE(AudioManager::PlaySound(AudioEnum::GET_COIN));
    Play("tap ParrotSpeakWin/CloseBtn; wait 1; expect pref MusicEnabled = 0");
    EXPECT_TRUE(AudioManager::PlaySound(AudioEnum::GET_COIN));
    EXPECT_FALSE(AudioManager::MusicEnabledTemp());
}

}  // namespace
}  // namespace tuvo

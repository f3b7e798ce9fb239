/*
 * Checks playback, mixing, recording and synthesised sound without real audio hardware. With no
 * FakeAudio alive, Frame::Step alone moves a source on; with one, Hear pulls mixed samples and Say
 * feeds the microphone. Clips hold a constant level, so the expected output is simple arithmetic
 * on level and volume.
 */
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/scene/Frame.h"
#include "support/FakeAudioDevice.h"

namespace engine {
namespace {

using testing::Each;
using testing::FloatNear;

// Makes a source on an object of its own, with a clip that has the same value in every sample.
Ref<AudioSource> SourceOf(float level, float seconds) {
    const Ref<AudioSource> source = SceneObject::Create("Source")->Add<AudioSource>();
    source->Clip =
        AudioClip::FromSamples("clip", std::vector<float>(static_cast<size_t>(seconds * 44100), level), 44100);
    return source;
}

void Pass(int tenths) {
    for (int i = 0; i < tenths; ++i) Frame::Step(0.1f);
}

TEST(AudioSource, AdvancesPausesAndEndsWithoutASpeaker) {
    const Ref<AudioSource> source = SourceOf(0.5f, 1);
    source->Pitch = 2;
    source->PlayDelayed(0.15f);
    Pass(4);
    // The delay of 0.15 s uses up two whole steps; the other two move on by 0.1 * 2 each, hence
    // 0.4. The pause then adds nothing, and two more steps reach 0.8.
    EXPECT_NEAR(source->Time(), 0.4f, 0.01f);

    source->Pause();
    Pass(5);
    source->Play();
    Pass(2);
    EXPECT_NEAR(source->Time(), 0.8f, 0.01f);
    Pass(2);
    EXPECT_FALSE(source->IsPlaying());

    source->Loop = true;
    source->Play();
    // 1.2 s at double pitch is 2.4 s of sound, more than twice round the clip.
    Pass(12);
    EXPECT_TRUE(source->IsPlaying());
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioClip, KeepsSixteenBitsAndClipsWhatLiesBeyondFullScale) {
    const auto clip = AudioClip::FromSamples("clip", {0.25f, -1.5f, 3, 1e-6f, -0.5f}, 44100);
    // Samples are scaled by 32768, so 0.25 becomes 8192. The positive end stops at 32767, as 16
    // bits hold no 32768.
    EXPECT_THAT(clip->Data().get(), testing::ElementsAre(8192, -32768, 32767, 0, -16384));
    EXPECT_NEAR(clip->Length(), 5 / 44100.0f, 1e-9f);
}

TEST(AudioSource, SourcesAreSummedLimitedAndStoppedWithoutAClick) {
    const tuvo::FakeAudio audio;
    const Ref<AudioSource> quiet = SourceOf(0.4f, 1);
    const Ref<AudioSource> loud = SourceOf(1, 1);
    quiet->Volume = 0.5f;
    quiet->Play();
    EXPECT_THAT(audio.Hear(100), Each(FloatNear(0.2f, 1e-5f)));

    loud->Play();
    // The plain sum would be 0.2 + 1 = 1.2; the limiter has to keep it between 0.9 and 1.
    EXPECT_THAT(audio.Hear(100), Each(FloatNear(0.95f, 0.05f)));

    loud->Stop();
    const std::vector<float> tail = audio.Hear(1000);
    // A hard stop would show as one large jump between neighbours. Asserting ends the loop at the
    // first one.
    for (size_t i = 1; i < tail.size(); ++i) ASSERT_NEAR(tail[i], tail[i - 1], 0.01f);
    EXPECT_NEAR(tail.back(), 0.2f, 1e-5f);
}

// A disabled ear, as behind a video, and a game that has gone away, as when its window is minimised, hear nothing;
// what was playing is heard again afterwards.
TEST(AudioSource, NothingIsHeardWhileTheEarIsOffOrTheGameIsAway) {
    // These tests have no fixture to clear the scene after them, so this one begins by emptying
    // it.
    Frame::Clear();
    const tuvo::FakeAudio audio;
    const Ref<AudioListener> ear = SceneObject::Create("Ear")->Add<AudioListener>();
    const Ref<AudioSource> music = SourceOf(0.5f, 1);
    music->Loop = true;
    music->Play();
    // Takes only the last of 2000 samples, which leaves room for a gradual change of level before
    // it.
    const auto heardAfterARamp = [&] { return audio.Hear(2000).back(); };
    EXPECT_FLOAT_EQ(heardAfterARamp(), 0.5f);

    ear->SetEnabled(false);
    EXPECT_FLOAT_EQ(heardAfterARamp(), 0);
    ear->SetEnabled(true);
    EXPECT_FLOAT_EQ(heardAfterARamp(), 0.5f);

    Frame::SetPaused(true);
    EXPECT_FLOAT_EQ(heardAfterARamp(), 0);
    Frame::SetPaused(false);
    EXPECT_FLOAT_EQ(heardAfterARamp(), 0.5f);
}

TEST(Microphone, WrapsRoundAndEndsWithItsObject) {
    const tuvo::FakeAudio audio;
    {
        const Microphone microphone(1);
        audio.Say(0.1f, 1);
        // The buffer holds one second. The first sound fills it, and the second starts again at
        // the front and overwrites the first half, so position 22050 is where new and old sound
        // meet.
        audio.Say(0.7f, 0.5f);
        EXPECT_EQ(microphone.Position(), 22050);
        EXPECT_THAT(microphone.Read(22049, 2), testing::ElementsAre(0.7f, 0.1f));
        // A read stops at the end of the buffer and does not wrap: from 44099 one sample is left,
        // whatever was asked for.
        EXPECT_EQ(microphone.Read(44099, 10).size(), 1u);
    }
    EXPECT_FALSE(audio.IsRecording());
}

TEST(SoundRecipe, NotesSoundAtTheirPitchAndMistakesNameTheLine) {
    const auto clip = AudioClip::FromContent(
        ContentNode::Parse(R"(<sound><notes instrument="flute" seconds="0.5">A4 -</notes></sound>)", "a.xml"));
    const std::vector<AudioClip::Sample>& samples = clip->Data().get();
    int rises = 0;
    // Counts the passages from below zero upwards, one for each period, so an A4 gives about 440.
    // The range covers both half-second places, so the dash has to carry the note on.
    for (size_t i = 1; i < 44100; ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(rises, 440, 2);

    const ContentNode wrong = ContentNode::Parse("<sound>\n<notes instrument='bell'>H4</notes></sound>", "a.xml");
    EXPECT_THAT([&] { AudioClip::FromContent(wrong); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("a.xml:2")));
}

}  // namespace
}  // namespace engine

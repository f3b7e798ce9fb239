/*
 * Runs the sound filters on blocks of samples built here and compares the output with exact values
 * or measured gains. Filtered creates a filter on a new scene object, applies settings, steps one
 * frame so that it begins, and returns the processed block. The last test instead builds a whole
 * object from markup and listens to what reaches the fake speaker.
 */
#include "data/audio/filters/SoundFilters.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Frame.h"
#include "support/FakeAudioDevice.h"

namespace tuvo {
namespace {

template <class Filter>
std::vector<float> Filtered(
    std::vector<float> block, std::function<void(Filter&)> set = [](Filter&) {}) {
    const Ref<Filter> filter = SceneObject::Create("Source")->Add<Filter>();
    set(*filter);
    // Without this frame the filter has not begun, and Process would hand the block back
    // unchanged.
    Frame::Step(0.1f);
    filter->Process(block, 1);
    return block;
}

// A single 1 followed by zeros makes the output the filter's impulse response. The length must be
// at least 1, since the first sample is written.
std::vector<float> Impulse(size_t length) {
    std::vector<float> block(length);
    block[0] = 1;
    return block;
}

template <class Filter>
float GainAt(float hertz) {
    // One second of a sine with peak 1 goes in, so the output's peak is the gain. The first half
    // is ignored to let the filter settle; the second still holds five cycles at 10 Hz.
    std::vector<float> block(44100);
    for (size_t i = 0; i < block.size(); ++i) block[i] = std::sin(2 * Pi * hertz * static_cast<float>(i) / 44100);
    block = Filtered<Filter>(block);
    return *std::max_element(block.begin() + 22050, block.end());
}

TEST(SoundFilters, ImpulseResponses) {
    const auto flat = Filtered<SEF_Equalizer>(Impulse(5));
    // With its default gains the equaliser changes nothing but the timing: the 1 comes out three
    // samples later.
    EXPECT_THAT(flat, testing::Pointwise(testing::FloatNear(1e-6f), std::vector<float>{0, 0, 0, 1, 0}));

    const auto echo = Filtered<SEF_delay>(Impulse(141));
    // Echoes come 70 samples apart by default, and the second is half the first: 1.05, then 0.525.
    EXPECT_FLOAT_EQ(echo[0], 0.7f);
    EXPECT_FLOAT_EQ(echo[70], 1.05f);
    EXPECT_FLOAT_EQ(echo[140], 0.525f);

    const auto hall = Filtered<SEF_reverb>(Impulse(44100), [](SEF_reverb& reverb) {
        reverb.delaySeconds = 0.25f;
        reverb.stages = 2;
    });
    // A delay of 0.25 seconds is 11025 samples at 44100 per second. Two stages give echoes of 1/2
    // and 1/3, and nothing at the third multiple.
    EXPECT_FLOAT_EQ(hall[11025], 0.5f);
    EXPECT_FLOAT_EQ(hall[22050], 1 / 3.0f);
    EXPECT_FLOAT_EQ(hall[33075], 0);

    // The input is a constant 1, so the output is the tremolo's own gain curve, from 0 up to its
    // peak at sample 4001 and back.
    const auto wobble = Filtered<SEF_tremolo>(std::vector<float>(8003, 1));
    EXPECT_FLOAT_EQ(wobble[0], 0);
    EXPECT_FLOAT_EQ(wobble[4001], 1.00025f);
    EXPECT_FLOAT_EQ(wobble[8002], 0);
}

TEST(SoundFilters, PassesKeepTheirSideOfTheCutoff) {
    EXPECT_NEAR(GainAt<SEF_lowpass>(100), 1, 0.05f);
    EXPECT_LT(GainAt<SEF_lowpass>(8000), 0.05f);
    EXPECT_NEAR(GainAt<SEF_biquad>(100), 1, 0.05f);
    EXPECT_LT(GainAt<SEF_biquad>(8000), 0.05f);
    EXPECT_NEAR(GainAt<SEF_highpass>(1000), 1, 0.05f);
    EXPECT_LT(GainAt<SEF_highpass>(10), 0.06f);
}

TEST(SoundFilters, SettingsOutOfRangeAreClamped) {
    // Nine seconds become one, which puts the first echo at sample 44100; the delay of 999999
    // samples becomes 63999.
    EXPECT_FLOAT_EQ(Filtered<SEF_reverb>(Impulse(50000), [](auto& reverb) { reverb.delaySeconds = 9; })[44100], 0.5f);
    EXPECT_FLOAT_EQ(Filtered<SEF_delay>(Impulse(64000), [](auto& delay) { delay.sampesInDelay = 999999; })[63999],
                    1.05f);
    // A negative delay leaves the block exactly as it was, without even the default scaling to
    // 0.7.
    EXPECT_EQ(Filtered<SEF_delay>(Impulse(9), [](auto& delay) { delay.sampesInDelay = -5; }), Impulse(9));
    EXPECT_TRUE(std::isfinite(Filtered<SEF_tremolo>({1, 1}, [](auto& tremolo) { tremolo.effectRate = 0; })[1]));
}

TEST(SoundFilters, BlocksPassUntilTheFilterHasBegunAndWhileItIsOff) {
    std::vector<float> block = Impulse(9);
    // Process is called here without a frame in between, so the filter has not begun.
    SceneObject::Create("Source")->Add<SEF_delay>()->Process(block, 1);
    EXPECT_EQ(block, Impulse(9));
    EXPECT_EQ(Filtered<SEF_delay>(block, [](auto& delay) { delay.filterOn = false; }), Impulse(9));
}

TEST(SoundFilters, TheTuningPanelLeavesOnlyTheEqualiserOnAndFiltersReachTheSpeaker) {
    const FakeAudio audio;
    Resources::AddFile("tuning",
                       R"(<object><AudioSource Loop="true" PlayOnCreate="false" Clip="Sound/2018"/><setupFilters/>
        <SEF_Equalizer lowFreq="0" midFreq="0" highFreq="0"/><SEF_reverb/><SEF_delay/><SEF_tremolo/><SEF_biquad/>
        <SEF_highpass/><SEF_lowpass/></object>)");
    const Ref<SceneObject> object = Resources::Instantiate("tuning");
    // The samples have to be ready before the speaker is read, or the silence expected below would
    // prove nothing.
    object->Get<AudioSource>()->Clip->Data().wait();
    Frame::Step(0.1f);
    EXPECT_FALSE(object->Get<SEF_reverb>()->filterOn);
    // The equaliser's three gains are 0, so silence shows that it is on and in the path to the
    // speaker. Once it is off the sound comes through, past the other filters.
    EXPECT_EQ(std::ranges::max(audio.Hear(1000)), 0);

    object->Get<SEF_Equalizer>()->filterOn = false;
    Frame::Step(0.1f);
    EXPECT_GT(std::ranges::max(audio.Hear(1000)), 0.05f);
}

}  // namespace
}  // namespace tuvo

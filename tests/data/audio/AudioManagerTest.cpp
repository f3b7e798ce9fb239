/*
 * Checks the sound clips as data, then the music and the pooled sounds that AudioManager plays.
 * The manager tests first add an AudioManager to a scene object and then call it through static
 * methods. Fades and the release of finished sources are observed by stepping frames with Pass and
 * reading the returned sources again.
 */
#include "data/audio/AudioManager.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Frame.h"
#include "engine/storage/KeyValueStore.h"

namespace tuvo {
namespace {

// Thirty frames make one second of game time, so Pass(45) is 1.5 seconds.
void Pass(int frames) {
    for (int i = 0; i < frames; ++i) Frame::Step(1 / 30.0f);
}

TEST(Sounds, EveryIdHasASoundOfItsOwnThatNeitherClipsNorClicks) {
    // Both ends of a block are included, so {1000, 1003} covers four ids.
    const std::pair<int, int> blocks[] = {{1000, 1003}, {2001, 2023}, {3000, 3048}, {3500, 3538}, {4000, 4026},
                                          {5000, 5001}, {6001, 6047}, {7001, 7006}, {8001, 8001}};
    std::set<double> fingerprints;
    for (const auto& [first, last] : blocks) {
        for (int id = first; id <= last; ++id) {
            SCOPED_TRACE(id);
            const auto clip = Resources::Find<AudioClip>(Format("Sound/{}", id));
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->Name, ToText(id));
            std::vector<float> samples;
            for (const AudioClip::Sample sample : clip->Data().get()) samples.push_back(AudioClip::ToLevel(sample));
            const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
            // This is the root mean square of the samples; a clip that is silent or nearly so
            // stays below 0.02.
            EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.02);
            EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.9f);
            // A large jump between the last and the first sample would be heard as a click when
            // the clip loops.
            EXPECT_NEAR(samples.front(), samples.back(), 0.1f);
            // The sum of squares stands for the clip's content: insert reports false when an
            // earlier id gave exactly the same sum, as a copied sound would.
            EXPECT_TRUE(fingerprints.insert(energy).second);
        }
    }
}

// A bar is four beats of the tune's tempo; the lullaby's has three.
TEST(Sounds, EachTuneLoopsOverAtLeastSixteenBars) {
    const std::tuple<int, double, int> tunes[] = {{1000, 108, 4}, {1001, 76, 3}, {1002, 140, 4}, {1003, 96, 4}};
    for (const auto& [id, tempo, beats] : tunes) {
        SCOPED_TRACE(id);
        const auto clip = Resources::Find<AudioClip>(Format("Sound/{}", id));
        // For 1000 this is 16 * 4 * 60 / 108, about 35.6 seconds, less a tenth for rounding.
        EXPECT_GE(clip->Length(), 16 * beats * 60 / tempo - 0.1);
    }
}

TEST(AudioManager, MusicFadesInOnceAndWaitsForItsSwitch) {
    SceneObject::Create("Audio")->Add<AudioManager>();
    const Ref<AudioSource> music = AudioManager::PlayMusic(AudioEnum::BG_MUSIC);
    EXPECT_FLOAT_EQ(music->Volume, 0.02f);
    Pass(35);
    // Asking for the tune that is already playing returns nothing and does not restart it, which
    // is why its time has passed one second below.
    EXPECT_FALSE(AudioManager::PlayMusic(AudioEnum::BG_MUSIC));
    EXPECT_FLOAT_EQ(music->Volume, 0.6f);
    EXPECT_GT(music->Time(), 1);

    AudioManager::SetMusicEnabled(false);
    EXPECT_EQ(KeyValueStore::Instance().GetInt("MusicEnabled", 1), 0);
    // A tune asked for while music is switched off is still put on the source, so switching on
    // starts 1001 and not the earlier tune.
    AudioManager::PlayMusic(AudioEnum::BG_MUSIC_SLEEP);
    EXPECT_FALSE(music->IsPlaying());
    AudioManager::SetMusicEnabled(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip->Name, "1001");

    AudioManager::SetBackGroundMusic(false);
    AudioManager::SetBackGroundMusic(true);
    // After 1.5 seconds the volume is about half of the 0.6 reached above, so this fade is still
    // under way.
    Pass(45);
    EXPECT_NEAR(music->Volume, 0.3f, 0.03f);
}

TEST(AudioManager, ThePoolRunsDryAndIsSweptAndNothingStartsWithoutFocus) {
    SceneObject::Create("Audio")->Add<AudioManager>();
    const Ref<AudioSource> shower = AudioManager::PlaySound(AudioEnum::SHOWER_WASHING, true);
    // The shower holds one source, so the loop starts at 1 and takes the rest; the next request
    // finds none free.
    for (int i = 1; i < AudioManager::POOL_SIZE; ++i) ASSERT_TRUE(AudioManager::PlaySound(AudioEnum::BUTTON_CLICK));
    EXPECT_FALSE(AudioManager::PlaySound(AudioEnum::BUTTON_CLICK));
    // In 3.4 seconds the clicks end and their sources can be used again, while the looping shower
    // keeps its own.
    Pass(102);
    EXPECT_TRUE(AudioManager::PlaySound(AudioEnum::BUTTON_CLICK));
    EXPECT_FALSE(AudioManager::PlaySound(AudioEnum::BUTTON_CLICK, false, 0.01f));

    // A missing sound is looked for again; one that is no sound is remembered as silent.
    const auto missing = static_cast<AudioEnum>(9998), notASound = static_cast<AudioEnum>(9999);
    Resources::AddFile("Sound/9999", "<panel/>");
    // Two requests give a single fault, because the second is answered from what the first found
    // out.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(AudioManager::PlaySound(notASound));
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
    EXPECT_FALSE(AudioManager::PlaySound(missing));
    Resources::AddFile("Sound/9998", R"(<sound name="9998"><tone length="1" pitch="440"/></sound>)");
    EXPECT_TRUE(AudioManager::PlaySound(missing));
    Log::TakeFaults();

    // This blocks new sounds but leaves a running one alone: the click is refused, the shower goes
    // on, and music gets its source without starting.
    AudioManager::ToggleSound(false);
    EXPECT_FALSE(AudioManager::PlaySound(AudioEnum::BUTTON_CLICK));
    const Ref<AudioSource> music = AudioManager::PlayMusic(AudioEnum::BG_MUSIC);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(shower->IsPlaying());
    // The tune that came in the background is heard once the game is back, unless the player has switched music off.
    AudioManager::ToggleSound(true);
    EXPECT_TRUE(music->IsPlaying());
    AudioManager::ToggleSound(false);
    AudioManager::PlayMusic(AudioEnum::BG_MUSIC_SLEEP);
    // Music needs both switches: coming back with music off stays silent, and the tune starts once
    // music is on as well.
    AudioManager::SetMusicEnabled(false);
    AudioManager::ToggleSound(true);
    EXPECT_FALSE(music->IsPlaying());
    AudioManager::SetMusicEnabled(true);
    EXPECT_TRUE(music->IsPlaying());
    AudioManager::ToggleSound(false);

    // A fade-out still works while the game is in the background; 65 frames give it a little over
    // two seconds.
    AudioManager::SoundFadeOut(AudioEnum::SHOWER_WASHING);
    Pass(65);
    EXPECT_FALSE(shower->IsPlaying());
}

}  // namespace
}  // namespace tuvo

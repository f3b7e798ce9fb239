#include "engine/render/Graphics.h"
#include "engine/render/KeptScenery.h"
#include "engine/render/Texture.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

// Frames are drawn again only where they changed, over a kept picture of the still scenery once it has settled; each
// must look as the same frame drawn whole. Opaque models that are still may be drawn before those that move, which only
// two surfaces at the very same depth could tell: a few pixels may differ by that, and any pixel by two levels.
class Drawing : public GameFixture {
protected:
    void TearDown() override {
        Graphics::DrawWholeFrames(false);
        GameFixture::TearDown();
    }

    // Enough for the still scenery to settle and be drawn from its kept picture for a while.
    static constexpr int Settling = KeptScenery::SettledFrames + 8;

    // Steps one frame at a time, drawing each the quick way, and compares each with the same frame drawn whole.
    void ExpectFramesLikeWhole(const std::string& where, int frames = Settling) {
        for (int frame = 0; frame < frames; ++frame) {
            Wait(1.0 / 30);
            const std::shared_ptr<Texture> quick = Graphics::Screenshot();
            Graphics::DrawWholeFrames(true);
            const std::shared_ptr<Texture> whole = Graphics::Screenshot();
            Graphics::DrawWholeFrames(false);
            ExpectSame(*quick, *whole, Format("{}, frame {}", where, frame));
        }
    }

    static void ExpectSame(const Texture& quick, const Texture& whole, const std::string& where) {
        constexpr int Levels = 2, MostPixels = 8;
        const auto a = quick.Pixels(), b = whole.Pixels();
        ASSERT_EQ(a.size(), b.size());
        int differing = 0;
        for (std::size_t i = 0; i < a.size(); i += 4) {
            bool near = true;
            for (std::size_t channel = i; channel < i + 4; ++channel)
                near = near && std::abs(a[channel] - b[channel]) <= Levels;
            if (near || ++differing <= MostPixels) continue;
            const int pixel = static_cast<int>(i / 4);
            quick.SavePng(testing::TempDir() + "quick.png");
            whole.SavePng(testing::TempDir() + "whole.png");
            FAIL() << where << ": pixel " << pixel % quick.Width() << "," << pixel / quick.Width() << " and "
                   << MostPixels << " before it differ";
        }
    }
};

TEST_F(Drawing, EachRoomLooksAsWhenDrawnWhole) {
    NewGame();
    ExpectFramesLikeWhole("Terrace");
    for (const char* room : {"Kitchen", "Bathroom", "Bedroom"}) {
        Play(Format("tap {0}Btn; until state {0}", room));
        ExpectFramesLikeWhole(Format("on the way to the {}", room), 6);
        Play("wait 1");
        ExpectFramesLikeWhole(room);
    }
}

// Mud on the fur, and the teeth's film and specks, whose noise is shaded anew wherever the breathing pet moves.
TEST_F(Drawing, ADirtyPetLooksAsWhenDrawnWhole) {
    Play("include steps/grown-pet.play; set body 0; set teeth 0; wait 1");
    ExpectFramesLikeWhole("a muddy pet");
    Play("tap BathroomBtn; until state Bathroom; wait 1; tap 580,590; until window 3203; wait 1");
    ExpectFramesLikeWhole("dirty teeth");
}

TEST_F(Drawing, ShopsAndTheWardrobeLookAsWhenDrawnWhole) {
    NewGame();
    Play("include steps/open-wardrobe.play");
    ExpectFramesLikeWhole("wardrobe");
    Play("tap WardrobeWindow/CloseBtn; until state Terrace; wait 1");
    Play("include steps/open-food-shop.play");
    ExpectFramesLikeWhole("food shop");
    // A list that scrolls moves all its rows at once.
    Play("scroll FoodShopController 3");
    ExpectFramesLikeWhole("food shop, scrolling");
}

TEST_F(Drawing, AClosingWindowLeavesNothingBehind) {
    NewGame();
    Play("include steps/open-settings.play");
    ExpectFramesLikeWhole("settings");
    Play("tap SettingWin/CloseBtn");
    ExpectFramesLikeWhole("settings closing", 20);
}

// The coin shop's panel hides the breathing pet wholly, which is then not drawn; once the shop goes, the pet is there
// as it is now.
TEST_F(Drawing, APetHiddenByAWindowShowsAsItIsWhenTheWindowCloses) {
    NewGame();
    Play("tap CoinRef; until window GoldShopWindow; wait 1");
    ExpectFramesLikeWhole("coin shop");
    Play("tap GoldShopWindow/CloseBtn");
    ExpectFramesLikeWhole("coin shop closing", 20);
    ExpectFramesLikeWhole("after the coin shop");
}

TEST_F(Drawing, TheBuiltWorldAndAWalkingPetLookAsWhenDrawnWhole) {
    Play("include steps/first-pet.play; include steps/quiet-world.play; include steps/built-world.play");
    Play("include steps/go-outdoors.play");
    ExpectFramesLikeWhole("built world");
    // The pet walks to where the ground is tapped, across the scenery kept under it.
    Play("tap 320,700");
    ExpectFramesLikeWhole("a walking pet", 30);
    // A camera that moves shows all its scenery anew.
    Play("pan field_6");
    ExpectFramesLikeWhole("after a pan");
}

TEST_F(Drawing, TheRaceSeenByThreeCamerasLooksAsWhenDrawnWhole) {
    NewGame();
    Play("tap MiniGameBtn; until window 3009; drag 500,600 100,600; wait 0.5; drag 500,600 100,600");
    Play("until visible RaceBtn; tap RaceBtn; until scene MiniGameRace; until visible GameStartWin");
    ExpectFramesLikeWhole("before the race");
    Play("tap StartBtn; wait 0.5");
    ExpectFramesLikeWhole("racing");
}

}  // namespace
}  // namespace tuvo

/*
 * Checks that reward icons start, travel and end in the right places when the window has another
 * size than the interface was drawn for. A test resizes the device, reads the targets' places in
 * screen pixels, sets off the rewards and lets Follow step the frames and record a path for each
 * icon. The paths are then compared with the targets. Places on the interface and in the outdoor
 * world come from different cameras, but both are turned into screen pixels before they are
 * compared.
 */
#include <ranges>
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "farm/FarmFixture.h"
#include "farm/fields/FarmFieldView.h"
#include "farm/fields/windows/FarmWindow.h"
#include "framework/UserPrefs.h"
#include "pet/MainXpStar.h"
#include "progression/levelup/LevelUpHelper.h"
#include "ui/WindowManager.h"
#include "ui/gain/GainAnimControl.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "ui/gain/TweenBezier.h"
#include "ui/hud/MainWindow.h"
#include "world/ui/PetWindow.h"

namespace tuvo {
namespace {

// Follows each icon that the gain overlay flies, frame by frame, in screen pixels.
class GainFlightTest : public FarmFixture {
protected:
    // `path` gets one point for each frame in which the icon is active, and `landed` is set once
    // an icon that has flown is found inactive.
    struct Flight {
        std::string sprite;
        std::vector<Vec2> path;
        bool landed = false;
    };

    // Right for objects on the interface layer; an object of the outdoor world has to go through
    // the main camera instead.
    static Vec2 OnScreen(const SceneObject& object) {
        return Vec2(Camera::ForLayer(UILayer)->WorldToScreen(object.Position()));
    }

    // Steps until every icon has landed, at most `seconds`.
    static std::vector<Flight> Follow(const PetAlwaysTopWindow& overlay, float seconds) {
        const SceneObject& flights = *overlay.Object().FindDescendant("GainAnimCtrl");
        // Ordered by address, not by take-off, so callers tell the flights apart by their sprite
        // and not by their index.
        std::map<const SceneObject*, Flight> seen;
        for (int frame = 0; frame < seconds * 30; ++frame) {
            Frame::Step(1.f / 30);
            bool flying = false;
            for (const Ref<SceneObject>& icon : flights.Children()) {
                // The overlay's template and children without a curve are not rewards in flight.
                if (!icon->Get<TweenBezier>() || icon->Name == "GainSpriteTemplate") continue;
                Flight& flight = seen[icon.Get()];
                if (icon->ActiveSelf()) {
                    flight.sprite = icon->Get<Sprite>()->SpriteName();
                    flight.path.push_back(OnScreen(*icon));
                    flying = true;
                } else if (!flight.path.empty()) {
                    flight.landed = true;
                }
            }
            // An icon that waits inactive gets an entry too, so a frame with nothing active can
            // end the loop before a first take-off. Callers therefore set the rewards off before
            // they call.
            if (!flying && !seen.empty()) break;
        }
        std::vector<Flight> result;
        for (auto& [icon, flight] : seen) {
            // Icons that stayed inactive throughout are dropped, so each flight returned has at
            // least one point, which ExpectOnScreenTo relies on when it reads the last.
            if (!flight.path.empty()) result.push_back(std::move(flight));
        }
        return result;
    }

    // An icon's middle may leave the screen by up to 40 pixels, and its last active point must lie
    // within 30 pixels of the target.
    static void ExpectOnScreenTo(const Flight& flight, Vec2 target, std::string_view what) {
        const Vec2 screen = Device::ScreenSize();
        for (const Vec2& at : flight.path) {
            EXPECT_TRUE(at.x >= -40 && at.y >= -40 && at.x <= screen.x + 40 && at.y <= screen.y + 40)
                << what << " at " << at.x << "," << at.y;
        }
        EXPECT_TRUE(flight.landed) << what;
        EXPECT_LT(glm::distance(flight.path.back(), target), 30)
            << what << " ends at " << flight.path.back().x << "," << flight.path.back().y;
    }

    void HarvestAndFollow() {
        Play("pan field_1");
        // Both targets are read after the pan and at the present window size, before the click
        // sets the icons off.
        const Vec2 barn = OnScreen(*Scenes::Find("BarnIconObject"));
        const Vec2 level = OnScreen(*Scenes::FindAll<PetWindow>().at(0)->Object().FindDescendant("LevelBanner"));
        Farm().OnLandClick(0);
        const std::vector<Flight> flights = Follow(*World().AlwaysTopWindow, 4);
        // One icon for the wheat and one for the experience.
        ASSERT_EQ(flights.size(), 2u);
        for (const Flight& flight : flights) {
            if (flight.sprite == GainAnimControl::ExpSpriteName) {
                ExpectOnScreenTo(flight, level, "the experience");
            } else {
                ExpectOnScreenTo(flight, barn, "the wheat");
            }
        }
        Play("until text \"+3\"");
    }

    // A screen of another shape than the interface moves the counters at its top corners.
    struct Resized {
        // Initialised before the constructor's body runs, so it holds the size from before the
        // change; the destructor puts that back, also when a failed ASSERT leaves the test early.
        glm::ivec2 size{Device::ScreenSize()};
        Resized(int width, int height) {
            std::tie(Device::ScreenWidth, Device::ScreenHeight) = std::pair(width, height);
        }
        ~Resized() { std::tie(Device::ScreenWidth, Device::ScreenHeight) = std::pair(size.x, size.y); }
    };

    // Needs a running game. The first field gets wheat whose time lies 100000 seconds back, more
    // than a day, and the farm is initialised again after the data are stored.
    void SowRipe() {
        FarmData data = FarmDataMgrBase(FarmManager::MAX_FIELD_NUM).CreateRawData();
        data.Fields[0].Crop = {WheatSeed, ServiceTime::CurUnixTime() - 100000};
        UserPrefs::SetXml(FarmLocalDataManager::FarmDataKey, data);
        Main::Instance->FarmManager->Init();
    }
};

TEST_F(GainFlightTest, AHarvestFliesToTheBarnAndTheBadgeWhereTheyAreInAResizedWindow) {
    StartQuietly();
    SowRipe();
    GoOutdoors();
    Play("pan field_1");
    const Resized wide(1000, 1136);
    Play("wait 0.2");
    HarvestAndFollow();
}

TEST_F(GainFlightTest, RewardsAtHomeFlyToTheCountersWhereTheyAreInAResizedWindow) {
    NewGame();
    // The second size is the first enlarged one and a half times, the third is wider in shape and
    // the fourth taller. Each change is undone at the end of its round.
    for (const auto& [width, height] :
         {std::pair(640, 1136), std::pair(960, 1704), std::pair(1000, 1136), std::pair(640, 1400)}) {
        const Resized resized(width, height);
        Play("wait 1");
        const SceneObject& hud = MainWindow::Instance->Object();
        const Vec2 coins = OnScreen(*hud.FindDescendant("CoinRef")->Find("CoinIcon"));
        const Vec2 level = OnScreen(*hud.FindDescendant("LevelBannerRef"));
        MainWindow::Instance->AlwaysTopWindow->PlayMutiCoinAnim(77, 3, hud.FindDescendant("KitchenBtn")->Position());
        Fire(EventId::PLAY_XP_EFFECT, MainXpStar{MainXpStar::Type::Kitchen, 3});
        const std::vector<Flight> flights = Follow(*MainWindow::Instance->AlwaysTopWindow, 4);
        // Three coins and one star of experience.
        ASSERT_EQ(flights.size(), 4u) << width << "x" << height;
        for (const Flight& flight : flights) {
            const bool xp = flight.sprite == GainAnimControl::ExpSpriteName;
            ExpectOnScreenTo(flight, xp ? level : coins, Format("{} at {}x{}", flight.sprite, width, height));
        }
        // Waits for both tips and a second more, so that no icon of this size is still in flight
        // when the next round counts.
        Play("until text \"+77\"; until text \"+3\"; wait 1");
    }
}

// Each reward of a level flies from its row of the reward window to where it goes, at the window's first size and
// at a larger one of the same shape, where the interface and the outdoor world each have more pixels to a unit.
TEST_F(GainFlightTest, ALevelsRewardsFlyOutdoorsFromTheirRowsToTheirPlaces) {
    StartOutdoors();
    Play("give xp 60; until window 3905 within 30; wait 0.5; tap CollectBtn; until window 3905 within 30; wait 0.5");
    const Resized larger(960, 1704);
    Play("wait 0.5");
    const SceneObject& window = WindowManager::GetWindow(WindowType::LevelUpRewardWindow)->Object();
    std::vector<Vec2> rows;
    for (const std::string_view row : {"Reward0", "Reward1", "Reward2"}) {
        const Ref<SceneObject> shown = window.FindDescendant(row);
        if (shown->ActiveInScene()) rows.push_back(OnScreen(*shown->FindDescendant("IconSprite")));
    }
    const SceneObject& hud = Scenes::FindAll<PetWindow>().at(0)->Object();
    const Vec2 coins = OnScreen(*hud.FindDescendant("CoinIcon"));
    const Vec2 diamonds = OnScreen(*hud.FindDescendant("DiamondIcon"));
    // The award for land is marked by an Id of 0 or DiKuaiId, and its Num counts plots from 1
    // while the views count from 0: a Num of 4 leads to view 3.
    const std::vector<LevelUpAward>& awards = Main::Instance->LevelUpHelper->curAwards;
    const auto award = std::ranges::find_if(
        awards, [](const LevelUpAward& shown) { return shown.Id == 0 || shown.Id == LevelUpHelper::DiKuaiId; });
    ASSERT_NE(award, awards.end());
    const SceneObject& field = Farm().GetWindow()->GetFieldView(award->Num - 1)->Object();
    // The plot belongs to the outdoor world, so the main camera places it on the screen, not the
    // interface's camera that OnScreen uses.
    const Vec3 plot = Camera::Main()->WorldToScreen(field.Position());
    Play("tap CollectBtn");
    const std::vector<Flight> flights = Follow(*World().AlwaysTopWindow, 5);
    ASSERT_GE(flights.size(), 2u);
    bool land = false;
    for (const Flight& flight : flights) {
        // The first point recorded is already one frame into the flight, so it is only asked to
        // lie within 120 pixels of the nearest visible row.
        const float nearest = std::ranges::min(
            rows | std::ranges::views::transform([&](Vec2 row) { return glm::distance(row, flight.path.front()); }));
        EXPECT_LT(nearest, 120) << flight.sprite << " starts at " << flight.path.front().x << ","
                                << flight.path.front().y;
        if (flight.sprite == PetAlwaysTopWindow::LandSpriteName) {
            land = true;
            ExpectOnScreenTo(flight, Vec2(plot), "the plot");
        } else {
            const bool coin = flight.sprite == PetAlwaysTopWindow::CoinSpriteName;
            ExpectOnScreenTo(flight, coin ? coins : diamonds, flight.sprite);
        }
    }
    // The loop alone would pass if no land had flown at all.
    EXPECT_TRUE(land);
}

}  // namespace
}  // namespace tuvo

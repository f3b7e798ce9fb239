#include "core/UserManager.h"
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"
#include "onlinefarm/OnlineFarmFixture.h"
#include "onlinefarm/SeedPanels.h"

namespace tuvo {
namespace {

// The farm as it is played: by touches on the lands, the bag and the buttons.
class PlayTest : public OnlineFarmFixture {
protected:
    void SetUp() override {
        OnlineFarmFixture::SetUp();
        Start();
        // A seed of four minutes that pays 20 for 10.
        Play(Format("set row 30003 {0} Needtime 4; set row 30003 {0} Gain 20; set row 30003 {0} Price 10", Wheat));
    }
};

TEST_F(PlayTest, ASeedIsBoughtAndDraggedOntoALand) {
    Enter();
    Play("expect not visible BagItemView0; tap ShopBtn; wait 0.5");
    // The shop opens on its fruit page, which has no seeds yet, and holds no item without one.
    const SeedShopWin& shop = *SeedShop::Instance().Window();
    EXPECT_TRUE(shop.IsFruitShown());
    Play("expect text \"果树种子还在路上，先种些蔬菜吧！\"; expect not visible ShopItemView");
    EXPECT_EQ(shop.ItemViews.size(), 6u);
    EXPECT_TRUE(std::ranges::all_of(shop.ItemViews, [](const auto& item) { return item->Row() != nullptr; }));
    // Seeds above the player's level are dark shadows of themselves.
    for (const auto& item : shop.ItemViews) {
        const bool locked = item->Row()->UnlockLevel > 1;
        const Color seed = item->Object().FindDescendant("SeedSpr")->Get<Widget>()->Tint;
        EXPECT_EQ(seed, locked ? Color::Black().WithAlpha(1 - 80.0f / 255) : Color::White()) << item->Row()->Name;
    }
    Play("tap ToVege; wait 0.2; expect text \"小麦\"; tap ToFruit; wait 0.2; tap ToFruit; wait 0.2");
    Play("expect text \"果树种子还在路上，先种些蔬菜吧！\"; tap ToVege; wait 0.2");
    // A held tab glows warm when its page shows and cool when it would change the page, and pales back on release.
    const auto tint = [&](const char* tab) { return shop.Object().FindDescendant(tab)->Get<Widget>()->Tint; };
    Play("press ToVege; wait 0.1");
    EXPECT_EQ(tint("ToVege/Back"), Color::Hex(0xe5cc99));
    Play("release; wait 0.1; press ToFruit; wait 0.1");
    EXPECT_EQ(tint("ToVege/Back"), Color::White());
    EXPECT_EQ(tint("ToFruit/Back"), Color::Hex(0xa3b7ff));
    Play("release; wait 0.1");
    EXPECT_EQ(tint("ToFruit/Back"), Color::White());
    Play("tap ToVege; wait 0.2");
    Play("tap ShopItemView/BuyButton; wait 0.3; expect coins = 990");
    EXPECT_EQ(Farm().Bag->Get(Wheat)->Count, 1);
    // While the shop shows, the lands take no touch.
    Play(Format("tap SeedShop/CloseBtn; wait 0.3; tap {0}; wait 0.5; expect sound 2001; expect visible BagItemView0",
                At(0)));
    Play(Format("drag BagItemView0 {0}; wait 0.5; expect text \"种瓜得瓜，种豆得豆！\"; expect sound 2014", At(0)));
    ASSERT_TRUE(Own(0).Crops);
    EXPECT_EQ(Own(0).Crops->Table.Id, Wheat);
    Play("expect pref Farm.FarmGameEntity has \"<CropId>994001</CropId>\"");
    Play("expect pref Farm.FarmGameEntity has \"<SeedId>994001</SeedId><Count>0</Count>\"");
}

// Each seed dragged out of the strip stops its scrolling until the seed is let go. However often that happens, what
// holds the strip still learns when it is gone.
TEST_F(PlayTest, SeedsDraggedOutOfTheStripLeaveItSoundToItsEnd) {
    Enter();
    Play("tap ShopBtn; wait 0.5; tap ToVege; wait 0.2; tap ShopItemView/BuyButton; wait 0.3; tap SeedShop/CloseBtn");
    Play("wait 0.3");
    Play(Format("tap {0}; wait 0.5; expect visible BagItemView0", At(0)));
    const Ref<SeedBagWin> strip = Window().Object().FindDescendant("SeedBag")->Get<SeedBagWin>();
    ASSERT_TRUE(strip);
    for (int drag = 0; drag < 7; ++drag) Play("drag BagItemView0 320,300; wait 0.3; expect visible BagItemView0");
    EXPECT_FALSE(strip->IsSeedPressed);
    strip->Object().Destroy();
    Play("wait 0.1");
    // Newcomers must not take over the gone strip's lifetime.
    std::vector<std::unique_ptr<Tracked>> newcomers;
    for (int one = 0; one < 16; ++one) newcomers.push_back(std::make_unique<Tracked>());
    EXPECT_FALSE(strip);
}

// The strip opens at its left end, where no seed stands in its middle; each arrow still brings the seeds from its own
// side.
TEST_F(PlayTest, TheArrowsOfTheStripBringTheSeedsOfTheirSide) {
    for (int seed = Wheat; seed < Wheat + 6; ++seed) Farm().Bag->AddSeed(seed, 1);
    Enter();
    Play("tap BagBtn; wait 0.5; expect visible BtnRight");
    const Ref<SeedBagWin> strip = Window().Object().FindDescendant("SeedBag")->Get<SeedBagWin>();
    const auto place = [&] { return strip->ItemViews.at(2)->Object().Position().x; };
    const float start = place();
    Play("tap BtnRight; wait 0.5");
    const float paged = place();
    EXPECT_LT(paged, start);
    Play("tap BtnLeft; wait 0.5");
    EXPECT_GT(place(), paged);
}

TEST_F(PlayTest, ACropGrowsAcrossARestartAndIsHarvestedForItsCoins) {
    Enter();
    Sow(0, Wheat, 0);
    Window().UpdateViews();
    Play(Format("press {0}; wait 0.2; expect text \"00:03:59\"; release; wait 0.2; expect not text \"00:03:59\"",
                At(0)));
    EXPECT_EQ(ViewOf(0).CropPicture(), "wheat_sprout");
    Play("wait 2m; wait 2");
    EXPECT_EQ(ViewOf(0).CropPicture(), "wheat_young");
    Play("wait 1m; wait 2");
    EXPECT_EQ(ViewOf(0).CropPicture(), "wheat_grown");
    Play("wait 1m; wait 2");
    EXPECT_EQ(ViewOf(0).CropPicture(), "wheat_ripe");
    Play(Format(
        "tap {0}; wait 0.3; expect text \"哇!收获了不少呢!\"; expect coins = 1000; wait 1.5; expect coins = 1020",
        At(0)));
    EXPECT_FALSE(Own(0).Crops);
}

TEST_F(PlayTest, TroublesAreTreatedByATapOrByDraggingATool) {
    Enter();
    for (const int place : {0, 1, 2}) Sow(place, Wheat, 1, {CropBuff::Thirsty});
    Sow(3, Wheat, 1, {CropBuff::Insects});
    Window().UpdateViews();
    Play(Format("tap {0}; wait 0.2; expect text \"好!浇得好!\"; tap {1}; wait 0.2", At(0), At(1)));
    EXPECT_FALSE(Own(0).Crops->IsSick());
    EXPECT_TRUE(Own(1).Crops->IsSick()) << "the can was still showing";
    // Nor do the messages or a visit open while it shows.
    Play("forget; tap MsgBtn; tap VisitBtn; wait 0.2; expect not window 3011; expect not request farm_visit");
    Play(Format("wait 1.5; expect coins = 1005; drag WaterBtn {0}; wait 0.3", At(2)));
    EXPECT_FALSE(Own(2).Crops->IsSick());
    Play(Format("press DDTBtn; move {0}; move {1}; release; wait 1.5", At(2), At(3)));
    EXPECT_FALSE(Own(3).Crops->IsSick());
    EXPECT_TRUE(Own(1).Crops->IsSick());
    Play("expect coins = 1015");
}

// Such as a tip or a notice that comes by itself while the finger holds the can or a seed.
TEST_F(PlayTest, AWindowThatComesOverTheFarmKeepsWhatTheFingerHoldsOffTheLands) {
    Enter();
    Sow(0, Wheat, 1, {CropBuff::Thirsty});
    Window().UpdateViews();
    Farm().Bag->AddSeed(Wheat, 1);
    Play(Format("press WaterBtn; window 3301 \"好\"; move {0}; release; wait 0.3", At(0)));
    EXPECT_TRUE(Own(0).Crops->IsSick());
    // The crop that the can was held over when the window came stops glowing as the finger lifts.
    Sow(2, Wheat, 1);
    Window().UpdateViews();
    const auto glow = [&](int place) {
        return ViewOf(place).Object().Find("Crop")->Get<ModelRenderer>()->OwnMaterial()->GetColor("_Emission");
    };
    Play(Format("tap TipsWindow/OkBtn; until not window 3301; press WaterBtn; move {0}", At(2)));
    EXPECT_NE(glow(2), Color::Black());
    Play("window 3301 \"好\"; release; wait 0.3");
    EXPECT_EQ(glow(2), Color::Black());
    Play(Format("tap TipsWindow/OkBtn; until not window 3301; tap {0}; wait 0.5", At(1)));
    Play(Format("press BagItemView0; move 320,400 0.2; window 3301 \"好\"; move {0}; release; wait 0.3", At(1)));
    EXPECT_FALSE(Own(1).Crops);
    EXPECT_EQ(Farm().Bag->Get(Wheat)->Count, 1);
    // Once it has gone, they reach the lands again.
    Play(Format("tap TipsWindow/OkBtn; until not window 3301; drag BagItemView0 {0}; wait 0.3; tap BagClose", At(1)));
    Play(Format("wait 0.5; drag WaterBtn {0}; wait 0.3", At(0)));
    EXPECT_TRUE(Own(1).Crops);
    EXPECT_FALSE(Own(0).Crops->IsSick());
}

// The own lands draw their troubles on their own, ten minutes after the last draw, and show them at once; a sick crop
// draws no second trouble, and a farm left for hours draws again as soon as it is back.
TEST_F(PlayTest, CropsDrawTheirTroublesEveryTenMinutesAndShowThem) {
    Enter();
    Play(Format("set row 30003 {0} Needtime 1500", Wheat));
    constexpr int Lands = 8;
    for (int place = 0; place < Lands; ++place) Sow(place, Wheat, 0);
    Window().UpdateViews();
    const DateTime due = Own(0).Crops->NextTrySickTime;
    const auto drawn = [&](DateTime since) {
        int count = 0;
        for (int place = 0; place < Lands; ++place) {
            const Crop& crop = *Own(place).Crops;
            EXPECT_LE(crop.States.size(), 1u) << place;
            EXPECT_EQ(ViewOf(place).IsHealthy(), !crop.IsSick()) << place;
            count += crop.NextTrySickTime > since;
        }
        return count;
    };
    Play("wait 9m; wait 59");
    EXPECT_EQ(drawn(due), 0);
    Play("wait 3");
    EXPECT_EQ(drawn(due), Lands);
    // Some crop falls sick sooner or later, and keeps its one trouble.
    int sick = 0;
    for (int round = 0; round < 12 && !sick; ++round) {
        Play("wait 10m; wait 2");
        sick = static_cast<int>(
            std::ranges::count_if(Farm().Lands, [](const auto& land) { return land->Crops && land->Crops->IsSick(); }));
    }
    ASSERT_GT(sick, 0);
    const DateTime left = FarmService::Now();
    Play("away 3h; wait 0.5");
    EXPECT_EQ(drawn(left.AddMinutes(Crop::TRY_SICK_DT).AddHours(3)), Lands);
}

// A visited crop that is not ripe shows no time left, but the taps on it still try the visitor's patience.
TEST_F(PlayTest, OnAVisitedFarmAnUnripeCropShowsNoTimeButCountsTowardsImpatience) {
    Enter();
    Prepare("farm_visit", Neighbour(8, {CropLand(0, Wheat, Ago(1)), CropLand(1, Wheat, Ago(1))}));
    Play("tap VisitBtn; until text \"的农场\" within 3");
    Play(Format("press {0}; wait 0.2; expect not text \"00:02:\"; release; tap {1}; wait 0.2", At(0), At(1)));
    Play(Format("expect not text \"心急吃不了热豆腐哦!\"; tap {0}; wait 0.2; expect text \"心急吃不了热豆腐哦!\"",
                At(0)));
}

TEST_F(PlayTest, ImpatienceShowsAtTheThirdTapOnUnripeCrops) {
    Enter();
    Sow(0, Wheat, 1);
    Sow(1, Wheat, 1);
    Window().UpdateViews();
    Play(
        Format("tap {0}; tap {1}; wait 0.2; expect not text \"心急吃不了热豆腐哦!\"; tap {0}; wait 0.2", At(0), At(1)));
    Play("expect text \"心急吃不了热豆腐哦!\"");
}

TEST_F(PlayTest, ALockedLandOffersTheNextOneForCoins) {
    Enter();
    Play(Format("tap {0}; wait 0.5; expect text \"开垦荒地\"", At(9)));
    Play(Format("expect not visible Land3/GrowUp; expect text \"{0}\"; tap \"开垦\"; wait 0.5", Own(3).Table->Num));
    EXPECT_TRUE(Own(3).IsForceActive);
    // The land that opens sparkles for a second.
    Play("expect visible Land3/GrowUp; wait 0.7; expect not visible Land3/GrowUp");
    Play(Format("expect coins = {0}; expect text \"开荒地!广种粮!\"; expect sound 2010", 1000 - Own(3).Table->Num));
    Play(Format("set coins 5; tap {0}; wait 0.5; tap \"开垦\"; until window 3002; expect text \"开垦荒地\"", At(4)));
    EXPECT_FALSE(Own(4).IsForceActive);
}

// Frame by frame, the coin of a harvest flies on the screen from its land to the coin counter, and pays as it lands;
// also in a window twice as large, where a unit of the interface and one of the farm each take more pixels.
TEST_F(PlayTest, AHarvestsCoinFliesOnTheScreenFromItsLandToTheCounter) {
    Enter();
    const SceneObject& pool = *Window().Object().FindDescendant("CoinPool");
    const SceneObject& counter = *Window().Object().FindDescendant("CoinIcon");
    const Ref<Camera> screen = Camera::ForLayer(UILayer);
    for (const int scale : {1, 2}) {
        const glm::ivec2 size(Device::ScreenSize());
        Device::ScreenWidth = 640 * scale;
        Device::ScreenHeight = 1136 * scale;
        Play("wait 0.2");
        Sow(0, Wheat, 10);
        Window().UpdateViews();
        const Vec2 land = Camera::Main()->WorldToScreen(Window().Views().at(0)->Object().Position());
        const int coins = Main::Instance->UserManager->GetCoin();
        Own(0).TryHarvest();
        Ref<SceneObject> coin;
        std::vector<Vec2> path;
        for (int frame = 0; frame < 60 && (!coin || coin->ActiveSelf()); ++frame) {
            Frame::Step(1.f / 30);
            for (const Ref<SceneObject>& flying : pool.Children()) {
                if (flying->ActiveSelf()) coin = flying;
            }
            // The last place is where it lands, as it goes out.
            if (coin) path.push_back(Vec2(screen->WorldToScreen(coin->Position())));
        }
        const Vec2 target(screen->WorldToScreen(counter.Position()));
        std::tie(Device::ScreenWidth, Device::ScreenHeight) = std::pair(size.x, size.y);
        ASSERT_FALSE(path.empty()) << scale;
        EXPECT_FALSE(coin->ActiveSelf()) << scale;
        const Vec2 pixels(640 * scale, 1136 * scale);
        for (const Vec2& at : path) {
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= pixels.x && at.y <= pixels.y)
                << scale << ": " << at.x << "," << at.y;
        }
        EXPECT_LT(glm::distance(path.front(), land), 60 * scale) << scale;
        EXPECT_LT(glm::distance(path.back(), target), 2) << scale;
        EXPECT_EQ(Main::Instance->UserManager->GetCoin(), coins + 20) << scale;
    }
}

TEST_F(PlayTest, CoinsInTheAirArePaidOnceWhateverCutsTheirFlightShort) {
    Enter();
    for (int place = 0; place < 3; ++place) Sow(place, Wheat, 10);
    Play("set level 9");
    for (int place = 3; place < 9; ++place) Sow(place, Wheat, 10);
    Window().UpdateViews();
    // Nine flights from a pool of eight coins; the window closes before any lands.
    for (int place = 0; place < 9; ++place) Own(place).TryHarvest();
    EXPECT_EQ(Farm().Coins.Held(), 8 * 20);
    Play("expect coins = 1020; tap CloseBtn; until state Terrace within 5; expect coins = 1180");
    EXPECT_EQ(Farm().Coins.Held(), 0);

    // A pause pays what is in the air, and a resume after the farm was left finds no lands to redraw.
    Play("wait 1");
    Enter();
    Sow(0, Wheat, 10);
    Own(0).TryHarvest();
    Play("away 1h; expect coins = 1200; tap CloseBtn; until state Terrace within 5; wait 1; away 1h; wait 1");
}

TEST_F(PlayTest, TheLandsShowWhatTheCropsAreGoingThrough) {
    Enter();
    Play(Format("set row 30003 {0} Needtime 1500", Corn));
    Sow(0, Corn, 0);
    Sow(1, Wheat, 10, {CropBuff::Insects});
    Sow(2, Wheat, 0, {CropBuff::Thirsty});
    Sow(3, Wheat, 10);
    Play(Format("set row 30003 {0} Soontype missing_picture", Wheat));
    Sow(4, Wheat, 3);
    Own(1).Crops->StolenTimes = 1;
    Window().UpdateViews();
    EXPECT_EQ(LandView::RemainText(TimeSpan::FromHours(25)), "25:00:00");
    EXPECT_EQ(LandView::RemainText(Own(0).Crops->MatureRemain()), "24:59:59");
    EXPECT_EQ(ViewOf(1).CropPicture(), "wheat_robbed");
    EXPECT_EQ(ViewOf(4).CropPicture(), "apple_75");
    EXPECT_FALSE(ViewOf(1).IsHealthy());
    Play("wait 0.2");
    EXPECT_TRUE(ViewOf(3).IsRipeGlowing());
    // The glow goes with the crop, and comes back with none of a sick one.
    Play(Format("tap {0}; wait 1.5", At(3)));
    EXPECT_FALSE(ViewOf(3).IsRipeGlowing());
    EXPECT_FALSE(ViewOf(1).IsRipeGlowing());
    EXPECT_TRUE(ViewOf(2).IsCallPending("grow"));

    // The own lands' timers do not follow the views to a visited farm.
    Prepare("farm_visit", Neighbour(8, {CropLand(2, Wheat, Ago(1))}));
    Play("tap VisitBtn; until text \"的农场\" within 3");
    for (int place = 0; place < 16; ++place) {
        EXPECT_FALSE(ViewOf(place).IsCallPending("grow")) << place;
        EXPECT_FALSE(ViewOf(place).IsCallPending("sick")) << place;
    }
}

// On a slow device a quick stroke goes further in a frame than a land is wide: the tools still treat each land passed.
TEST_F(PlayTest, AQuickStrokeOfAToolOnASlowDeviceTreatsEveryLandItPasses) {
    Enter();
    for (const int place : {0, 1, 2, 3}) Sow(place, Wheat, 1, {CropBuff::Thirsty});
    for (const int place : {4, 5, 6, 7}) Sow(place, Wheat, 1, {CropBuff::Insects});
    Window().UpdateViews();
    Play(Format("rate 8; press WaterBtn; move {0} 0.2; move {1} 0.2; release; wait 0.3", At(0), At(3)));
    Play(Format("press DDTBtn; move {0} 0.2; move {1} 0.2; release; wait 0.3", At(7), At(4)));
    for (int place = 0; place < 8; ++place) EXPECT_FALSE(Own(place).Crops->IsSick()) << "land " << place;
}

}  // namespace
}  // namespace tuvo

/*
 * Plays through the park's rides in a simulated game and checks both the park's records and what
 * the screen shows. Rides reach a land through scripted taps in the shop or directly through Put,
 * and statuses are then read from the one ParkControl instance. The strings given to Play hold
 * steps and expectations alike, so a good part of what is tested stands inside them.
 */
#include "data/tables/TableManager.h"
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"
#include "farm/FarmFixture.h"
#include "farm/park/ParkControl.h"
#include "farm/park/ParkViewManager.h"
#include "farm/park/windows/KursaaAccelerateWin.h"

namespace tuvo {
namespace {

using enum LandStatus;
constexpr int Wheel = 9317201, Ship = 9317202, Carousel = 9317203;
constexpr int Rabbit = 905201;

class ParkTest : public FarmFixture {
protected:
    static ParkControl& Park() { return ParkControl::Instance(); }
    static LandBase& Land(int id) { return *Park().FindLand(id); }
    static ParkDeviceStatus StatusOf(int ride) { return Park().FindDevice(ride)->ParksDeviceStatus(); }
    // Places a ride without the shop, a purchase or building time, and replaces whatever ride
    // stood on that land.
    static void Put(int land, int ride) { Park().PutParkDevice(Land(land), Park().FindDevice(ride)); }
};

TEST_F(ParkTest, ALandBoughtEarlyBringsTheRideOfItsLevel) {
    StartOutdoors();
    Play("pan LandView2; tap LandView2/Lock; until window 3909; wait 0.5; tap ActionBtn; expect diamonds = 50");
    Play("expect visible LandView2/Plus");
    EXPECT_EQ(StatusOf(Carousel), ParkDeviceStatus::Buy);
    EXPECT_EQ(StatusOf(Ship), ParkDeviceStatus::Lock);
    EXPECT_FALSE(Park().AllUnLock());
    Fire(EventId::Pet_Diamond_Unlock_All);
    EXPECT_TRUE(Park().AllUnLock());

    Play("until not window 3909; tap LandView2/Plus; wait 0.5; tap Device_9317203/Buy; until window 3002");
    EXPECT_EQ(Land(2).Status(), Land_Plus);
}

TEST_F(ParkTest, StarsStopAtTheNumberOfVisitorsAndAnAdvertisementMultipliesOne) {
    StartWithAds();
    Play("set row 30023 9317201 CD 2; set level 3; pan LandView1");
    Put(1, Wheel);
    Wait(10);
    // The wait of ten is far longer than the CD of 2, so a count of 2 shows that production has
    // stopped at its limit and was not merely caught on the way.
    EXPECT_EQ(Land(1).ProduceStarNum(), 2);
    Play("expect visible LandView1/StarSpr[2]; expect not visible LandView1/StarSpr[3]");
    Play("tap LandView1/StarSpr; until window 3805; wait 0.4; tap AdsWindow/OkBtn; include steps/watch-ad.play");
    Play("until xp > 59.9; expect xp < 61");
}

TEST_F(ParkTest, TheTutorialClearsALandForGood) {
    StartOutdoors();
    Play("set row 30023 9317201 BuildTime 5; pan LandView1");
    Park().BuyParkDevice(Land(1), Park().FindDevice(Wheel));
    EXPECT_FALSE(Park().GetParkLocalInfo()[0].isHasBuild);
    Park().GuideInit();
    // The wait of 6 outlasts the BuildTime of 5, so a build that GuideInit had failed to stop
    // would have finished by now and changed the land and the ride.
    Play("expect not visible 23004; wait 6");
    EXPECT_EQ(Land(1).Status(), Land_Plus);
    EXPECT_EQ(StatusOf(Wheel), ParkDeviceStatus::Buy);

    Put(1, Wheel);
    Park().GuideInit();
    Play("expect not visible 9317201; expect touchable LandView1/Plus");
}

TEST_F(ParkTest, ARestoreKeepsAStandingRideInUse) {
    NewGame();
    Put(1, Wheel);
    // Wheel is standing and keeps Using, whereas Carousel is owned without a place and becomes
    // Put.
    Park().SetParkBought({Wheel, Carousel}, 1);
    EXPECT_EQ(StatusOf(Wheel), ParkDeviceStatus::Using);
    EXPECT_EQ(StatusOf(Carousel), ParkDeviceStatus::Put);
    EXPECT_TRUE(Park().AllUnLock());

    Put(1, Carousel);
    Park().Init();
    EXPECT_EQ(StatusOf(Wheel), ParkDeviceStatus::Put);
    EXPECT_EQ(Park().GetParkBought(), (std::vector{Wheel, Carousel}));
    EXPECT_EQ(Park().GetKursaaDeviceID(), std::vector{Carousel});
    EXPECT_EQ(Park().GetParkLocalInfo()[0].build->id, Carousel);
}

// A diamond buys ten minutes here; whole minutes short of ten, without seconds, are free.
TEST_F(ParkTest, WaitingCostsADiamondForEachShareAndOneForTheRest) {
    NewGame();
    Play("set row 30025 1001 Num 10");
    // From ten minutes up the price is the number of full tens plus one, even when nothing is left
    // over: 600 seconds give 1 + 1 = 2, 1530 seconds (25.5 minutes) give 2 + 1 = 3, and 93784
    // seconds (just over 1563 minutes) give 156 + 1 = 157. The first pair is spelled out because
    // the list's element type is deduced from it.
    for (const auto& [seconds, price] :
         {std::pair(0, 0), {1, 1}, {540, 0}, {599, 1}, {600, 2}, {1200, 3}, {1530, 3}, {93784, 157}}) {
        EXPECT_EQ(KursaaAccelerateWin::PriceOf(TimeSpan::FromSeconds(seconds)), price) << seconds;
    }
}

TEST_F(ParkTest, TheLastPlayerToLeaveMayBringAnOfferThatRunsOut) {
    StartOutdoors();
    // Num acts as the weight in the draw. Duck gets 1000 and the other guests 0, so the offer is
    // bound to name Duck.
    for (const SummonTable& role : Main::Instance->TableManager->GetTable<SummonTable>()) {
        // The own pet would win every draw if it were not left out.
        Play(Format("set row 30026 {} Num {}", role.ID, role.ID == 905001 ? 9999999 : role.ID == Duck ? 1000 : 0));
    }
    Put(1, Ship);
    Play("pan LandView1");
    EXPECT_TRUE(Park().ParkViewMana->GetLandView(Ship));
    int released = 0;
    Main::Instance->EventBus->AddListener(EventId::PET_ROLE_STARTMOVE, [&](const Value&) { ++released; });

    Fire(EventId::PET_ROLE_ARRIVED, Wheel);
    EXPECT_TRUE(Park().ParkViewMana->IsCameraEnterKussa());
    Fire(EventId::PET_ROLE_ARRIVED, Ship);
    Wait(5);
    Fire(EventId::PET_ROLE_ARRIVED, Ship);
    Play("wait 15; expect visible LandView1/BarFrame; expect not visible CallGo; until visible CallGo within 5");
    EXPECT_EQ(released, 2);
    EXPECT_EQ(Park().FindDevice(Ship)->CallCharacterID(), Duck);
    // The offer is still up after five minutes away but gone within 60 of play, so the absence
    // alone does not use it up.
    Play("away 5m; expect visible CallGo; until not visible CallGo within 60");

    Fire(EventId::PET_ROLE_ARRIVED, Ship);
    Play("until visible CallGo within 20; tap CallGo; until window 3811; expect not visible CallGo");
    EXPECT_EQ(Park().RangeCallCharacter(Ship), 0) << "the duck is here already";
}

TEST_F(ParkTest, ARiderWalksOnWhenTheRideIsChangedUnderIt) {
    StartOutdoors();
    Put(1, Ship);
    Focus(Rabbit);
    Action(Rabbit).SwitchToState(RoleStateType::Run,
                                 {Park().GetCurCharacterPos(Ship), RoleRunType::RoleRunToPlay, Ship});
    Play("pan LandView1; until visible gua_dian/905201 within 30");
    // Wheel replaces Ship on the same land while the rabbit hangs from it; the rabbit must come
    // back into view and no longer count as playing.
    Put(1, Wheel);
    Play("until not visible LandView1/BarFrame within 20; expect visible 905201");
    EXPECT_FALSE(Roles().IsInPlay());
    EXPECT_TRUE(Park().ParkViewMana->IsCameraEnterKussa());
}

TEST_F(ParkTest, ATappedRideTellsOnceThatItHasGoneRound) {
    StartOutdoors();
    Put(1, Wheel);
    int rounds = 0;
    Main::Instance->EventBus->AddListener(EventId::PRK_ROLE_KUSSA, [&](const Value&) { ++rounds; });
    Play("pan LandView1");
    for (const int taps : {1, 2}) {
        Play("tap 9317201");
        // Right after a tap the count is still one short and it catches up during the wait, so the
        // event marks the end of a round and not the tap.
        EXPECT_EQ(rounds, taps - 1);
        Wait(15);
        EXPECT_EQ(rounds, taps);
    }
}

TEST_F(ParkTest, WhileRidesAreChangedOnlyAPlusSignOpensTheShop) {
    StartOutdoors();
    const auto tapSign = [this](const char* sign) {
        // WorldToScreen and the tap step count y from opposite edges of the screen, so the height
        // is turned round here.
        const Vec3 point = Camera::Main()->WorldToScreen(Scenes::Find(sign)->Position());
        Play(Format("tap {},{}", point.x, Device::ScreenHeight - point.y));
    };
    Play("set level 6; tap BuildBtnObject; until window 3402");
    tapSign("LandView3/Lock");
    Play("expect not window 3401; expect not window 3909");
    tapSign("LandView2/Plus");
    Play("expect window 3401; wait 0.5; tap Device_9317201/Buy");
    EXPECT_TRUE(Land(2).Holds(Wheel));
}

TEST_F(ParkTest, TheShopShowsRidesThatAreLockedOrInUseInBlack) {
    StartOutdoors();
    Put(1, Wheel);
    Play("window 3401; wait 0.5");
    // Collects the statuses the loop meets. Without the check at the end, a park with no locked or
    // used ride would pass with neither dark case tried.
    std::set<ParkDeviceStatus> seen;
    for (const ParkBasePtr& ride : Park().ParkBaseInfo()) {
        const ParkDeviceStatus status = ride->ParksDeviceStatus();
        SCOPED_TRACE(Format("{} {}", ride->DeviceID(), static_cast<int>(status)));
        seen.insert(status);
        for (const char* part : {"DeviceIcon", "BackgrondSpr"}) {
            const Ref<Widget> widget = Scenes::Find(Format("Device_{}/{}", ride->DeviceID(), part))->Get<Widget>();
            const bool dark = status == ParkDeviceStatus::Lock || status == ParkDeviceStatus::Using;
            EXPECT_EQ(widget->Tint, dark ? Color::Black() : Color::White()) << part;
            EXPECT_FALSE(widget->Greyed);
        }
    }
    EXPECT_TRUE(seen.contains(ParkDeviceStatus::Lock) && seen.contains(ParkDeviceStatus::Using));
}

TEST_F(ParkTest, AFriendsParkShowsWhatMakesSenseAndTakesNoTaps) {
    StartOutdoors();
    // Land 1 holds 777, which is none of the rides named above, and land 9 claims a building but
    // carries none. The visit has to cope with both and still show Carousel on land 2.
    Visit(7, {.parkInfo = {{1, true, Cmd::PetBuildInfo{777}}, {2, true, Cmd::PetBuildInfo{Carousel}}, {9, true}}});
    Put(1, Wheel);
    Play("pan LandView2; expect visible 9317203; expect not visible 9317201; expect not visible LandView3/Lock");
    Play("tap LandView1/Lock; expect not window 3909; tap 9317203; set level 12");
}

}  // namespace
}  // namespace tuvo

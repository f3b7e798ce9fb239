/*
 * Checks the pasture from two sides: static calls that work from the stored record alone, and the
 * slots in the scene that a player taps. Tests of the scene that need buildings write the record
 * with Store first and enter with GoOutdoors afterwards, because the slots start from what is
 * stored. Slot then gives the live building and Record the saved data for the same index, the one
 * found by building id and the other by land id.
 */
#include "engine/animation/Animator.h"
#include "farm/FarmFixture.h"
#include "farm/pasture/PastureController.h"
#include "farm/pasture/PastureItem.h"
#include "farm/pasture/PastureTipWindow.h"
#include "farm/pasture/PastureUIItem.h"
#include "farm/pasture/ScenePanelManager.h"
#include "framework/UserPrefs.h"

namespace tuvo {
namespace {

using enum PastureItemState;
constexpr int HenLand = 111001, HenHouse = 9317101;

class PastureTest : public FarmFixture {
protected:
    // Bought buildings from the first slot on, each in a state that it entered some seconds ago.
    static void Store(const std::vector<std::pair<PastureItemState, int>>& slots) {
        PastureLocalData data;
        for (const auto& [state, age] : slots) {
            // The index is the list's size before the entry is added, so ids run on without gaps:
            // the first slot gets 111001 and 9317101, the second 111002 and 9317102.
            const int index = static_cast<int>(data.PastureItemDataList.size());
            const std::int64_t since = ServiceTime::CurUnixTime() - age;
            data.PastureItemDataList.push_back({HenLand + index, HenHouse + index, true, true, since, since, state});
        }
        UserPrefs::SetXml(PastureController::MailServicePrefs, data);
    }
    static PastureController& Pasture() { return *PastureController::Instance; }
    static PastureItem& Slot(int index) { return *Pasture().GetItemById(HenHouse + index); }
    static PastureItemData Record(int index) { return Pasture().GetPastureItemData_ByGUID(HenLand + index); }
};

TEST_F(PastureTest, TheStoredRecordServesBackupsWithoutTheScene) {
    NewGame();
    EXPECT_TRUE(PastureController::GetPetLandInfo().empty());
    EXPECT_EQ(PastureController::GetRipenPlantTime(), TimeSpan::Min());
    EXPECT_FALSE(PastureController::VisiterSteal(HenLand, HenHouse, 0));

    Store({{Building, 1}, {Normal, 9}, {Production, 20}, {Production, 800}});
    const std::vector<Cmd::PetLandInfo> lands = PastureController::GetPetLandInfo();
    EXPECT_FALSE(lands[0].isHasBuild);
    // Only a running production reports its start. The Normal slot gives "0" although it entered
    // that state 9 seconds ago, while the slot that has produced for 20 seconds gives that moment.
    EXPECT_EQ(lands[1].build->plantTime, "0");
    EXPECT_EQ(lands[2].build->plantTime, SecondsAgo(20));
    EXPECT_FALSE(PastureController::CanSteal(*lands[2].build));
    EXPECT_TRUE(PastureController::CanSteal({HenHouse, SecondsAgo(60)}));
    EXPECT_EQ(PastureController::GetRipenPlantTime(), TimeSpan::FromSeconds(100));

    const std::vector<int> bought = PastureController::GetPastureBought();
    EXPECT_EQ(bought, (std::vector{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Restoring the purchases does not bring a production back, so the ripening time drops from
    // 100 seconds to Min, the value that stands for nothing ripening. The second argument decides
    // whether all is unlocked.
    PastureController::SetPastureBought(bought, 0);
    EXPECT_FALSE(PastureController::AllUnLock());
    EXPECT_EQ(PastureController::GetRipenPlantTime(), TimeSpan::Min());
    PastureController::SetPastureBought(bought, 1);
    EXPECT_TRUE(PastureController::AllUnLock());
}

TEST_F(PastureTest, AStealNoticeDuringTheSceneIsNotOverwritten) {
    StartQuietly();
    Store({{Production, 100}});
    GoOutdoors();
    const std::int64_t started = Record(0).ProduceStartTime;
    // The start time identifies the production being robbed. One second off is refused, the exact
    // value succeeds, and a repeat is refused because the piece is already gone, even after the
    // unlock event has changed the pasture in between.
    EXPECT_FALSE(PastureController::VisiterSteal(HenLand, HenHouse, started - 1));
    EXPECT_TRUE(PastureController::VisiterSteal(HenLand, HenHouse, started));
    Fire(EventId::Pet_Diamond_Unlock_All);
    EXPECT_TRUE(PastureController::AllUnLock());
    EXPECT_FALSE(PastureController::VisiterSteal(HenLand, HenHouse, started));

    // An unrobbed harvest here brings 5, as the next test shows, so the theft leaves 4. The second
    // tap uses the new material to start another production, which must begin without the mark of
    // the theft.
    Play("pan PastureItem0; tap PastureItem0; expect barn 994201 = 4; give 994101 3; tap PastureItem0");
    EXPECT_FALSE(Record(0).IsSteal);
}

TEST_F(PastureTest, ATapJustAfterASpeedUpRestartsNothing) {
    StartQuietly();
    Store({{Production, 0}});
    GoOutdoors();
    Slot(0).CompleteImmediately();
    Slot(0).BtnOnClick();
    Play("expect not visible PastureTipWindow/TimeTip; wait 1");
    Slot(0).BtnOnClick();
    // A production restarted by either tap would show as Production or Harvest after this wait;
    // Normal and a single harvest of 5 prove that none was.
    Wait(70);
    EXPECT_EQ(Record(0).State, Normal);
    Play("expect barn 994201 = 5");
}

TEST_F(PastureTest, EachSlotsTipHasItsOwnPriceAndFollowsThePause) {
    StartQuietly();
    Play("set row 30025 1001 Num 10");
    Store({{Production, 0}, {Normal, 0}, {Normal, 0}, {Production, 0}});
    GoOutdoors();
    Play("pan PastureItem0; tap PastureItem0; wait 1.2; expect visible PastureTipWindow/TimeTip");
    // Slot 3 is tapped while the tip of slot 0 is open, so the speed-up has to charge the price of
    // slot 3 and not the one shown first.
    Slot(3).BtnOnClick();
    Play("tap PastureTipWindow/SpeedUp; expect diamonds = 98");
    Play("tap PastureItem0; away 1m; expect not visible PastureTipWindow/TimeTip");
    EXPECT_EQ(Slot(0).StatePIS(), Harvest);
}

TEST_F(PastureTest, MissingMaterialsAreRoundedUpAndTheRestIsTaken) {
    Play("set option native.isShowGZH false");
    StartQuietly();
    Store({{Normal, 0}, {Normal, 0}});
    GoOutdoors();
    // The price lies just past a whole number so that the rounding shows: 101 divided by 100 is
    // 1.01, which is charged as 2 diamonds.
    Play("give 994101 5; give 994102 1; set row 30021 994102 Realprice 101; set row 30025 1010 Num 100");
    // While the window is still asking, the barn keeps its 5 pieces. They fall to 3 only once the
    // diamonds are paid, so a player who declines would lose nothing.
    Play("pan PastureItem1; tap PastureItem1; expect barn 994101 = 5; wait 0.4; tap ResourceLackTipBtnDiamond");
    Play("expect diamonds = 98; expect barn 994101 = 3; expect barn 994102 = 0");
    EXPECT_EQ(Record(1).State, Production);

    ScenePanelManager::Instance->GetPastureUIItem(HenLand + 1)->SetPastureUIItemTimeTip(HenLand + 1);
    Play("expect text \"00:0\"; expect text \"3/2\"; expect visible Marker1/TimeTip");
    // The land passed in is the one whose tip is spared: its own id leaves the marker's tip open,
    // and the id of another land closes it.
    ScenePanelManager::Instance->HideOtherPastureUIIteTimeTip(HenLand + 1);
    Play("expect visible Marker1/TimeTip");
    ScenePanelManager::Instance->HideOtherPastureUIIteTimeTip(HenLand);
    Play("expect not visible Marker1/TimeTip");

    // The marker's own speed-up charges as the window's does, without a sound.
    ScenePanelManager::Instance->GetPastureUIItem(HenLand + 1)->SetPastureUIItemTimeTip(HenLand + 1);
    Play("wait 0.4; forget; tap Marker1/SpeedUp; expect not sound 2001; expect diamonds = 97; wait 0.6");
    EXPECT_EQ(Record(1).State, Harvest);
}

TEST_F(PastureTest, TheAnimalEatsWhileItWorksAndOnlyFrolicsOnceItIsDone) {
    StartQuietly();
    Store({{Production, 0}});
    GoOutdoors();
    const Animator& hen = *Scenes::Find("9317301")->GetInChildren<Animator>();
    // Samples one round of both moods: which of them came up, and whether the other did.
    const auto round = [&](std::string_view wanted, std::string_view unwanted) {
        bool seen = false;
        // Forty samples 0.2 apart cover 8 seconds. The wanted mood needs to appear in just one of
        // them, the other must be absent from all.
        for (int step = 0; step < 40; ++step) {
            Wait(0.2);
            seen = seen || hen.GetBool(wanted);
            EXPECT_FALSE(hen.GetBool(unwanted)) << step;
        }
        return seen;
    };
    EXPECT_TRUE(round("StandbyToEat", "StandbyToStandbyRelax"));
    Slot(0).CompleteImmediately();
    Wait(0.6);
    // The eating that was under way stops for good.
    EXPECT_TRUE(round("StandbyToStandbyRelax", "StandbyToEat"));
}

TEST_F(PastureTest, AFullBarnLeavesTheProductWaiting) {
    StartQuietly();
    Store({{Harvest, 0}});
    GoOutdoors();
    // The 50 pieces fill the barn. The refused harvest must give no xp and leave the slot ripe, so
    // that it can be collected later.
    Play("give 994101 50; pan PastureItem0; tap PastureItem0; expect window 3310; expect xp = 0");
    EXPECT_EQ(Record(0).State, Harvest);
}

TEST_F(PastureTest, AVisitorTakesOnePieceASlotAndTwoInAll) {
    StartOutdoors();
    const auto ripe = [](int index, int robbed = 0) {
        return Cmd::PetLandInfo{HenLand + index, true, Cmd::PetBuildInfo{HenHouse + index, SecondsAgo(9999), robbed}};
    };
    Visit(7, {.pastureInfo = {ripe(0), ripe(1), ripe(2), ripe(3, 1), {HenLand + 4, true}, ripe(40)}});
    EXPECT_FALSE(Slot(4).IsBuyBuilding());
    // Slots 3 and 4 come first, while nothing has been taken yet, so their refusal cannot be due
    // to the limit of two: 3 was robbed before and 4 has no building. The second tap on 0 adds
    // nothing, 1 uses up the limit, and 2 is left empty-handed.
    for (const int index : {3, 4, 0, 0, 1, 2}) Slot(index).BtnOnClick();
    Play("expect barn 994201 = 4; expect barn 994202 = 4; expect barn 994203 = 0; expect barn 994204 = 0");
    ASSERT_EQ(World().GetStealList().size(), 2u);
    EXPECT_EQ(World().GetStealList()[1].pastureInfo->build->id, HenHouse + 1);
    EXPECT_EQ(PastureController::GetPastureBought(), std::vector<int>(12, 0));
}

TEST_F(PastureTest, TheMadeUpVisitLeavesTheOwnPastureAsItWasUntilThatIsDeleted) {
    StartQuietly();
    Store({{Normal, 0}, {Normal, 0}});
    GoOutdoors();
    PastureTipWindow& hooks = *Scenes::FindFirst<PastureTipWindow>();
    hooks.Visit();
    EXPECT_EQ(Slot(0).StatePIS(), Harvest);
    EXPECT_EQ(Slot(10).StatePIS(), Harvest);
    EXPECT_FALSE(Slot(1).IsBuyBuilding());

    // The same call switches back: the made-up buildings disappear and the own ones return in the
    // state they had.
    hooks.Visit();
    EXPECT_EQ(Slot(0).StatePIS(), Normal);
    EXPECT_TRUE(Slot(1).IsBuyBuilding());
    EXPECT_FALSE(Slot(10).IsBuyBuilding());
    hooks.DeleteData();
    Play("expect not pref PastureLoaclData.Info");
}

}  // namespace
}  // namespace tuvo

/*
 * Checks the farm from its tables and single crops up to the plots on screen, visits to friends
 * and advertisements. Many tests write a farm record with Sow and then go outdoors, where the
 * window shows it; others hand a friend's world to Visit. Crop times are set in the past to save
 * waiting: wheat ripens 30 seconds after watering and corn after 90. Plot indexes start at 0 while
 * scene names start at 1, so field_1 is index 0.
 */
#include "data/tables/FarmTables.h"
#include "data/tables/TableManager.h"
#include "engine/core/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "farm/FarmFixture.h"
#include "farm/fields/windows/FarmWindow.h"
#include "framework/UserPrefs.h"

namespace tuvo {
namespace {

using enum FarmCropStage;

class FieldsTest : public FarmFixture {
protected:
    // Before going outdoors.
    static void Sow(const std::map<int, FarmCropData>& crops) {
        // Starts from an empty record, so a second Sow in a test replaces the first instead of
        // adding to it. Init comes last because it has to read the record just saved.
        FarmData data = FarmDataMgrBase(FarmManager::MAX_FIELD_NUM).CreateRawData();
        for (const auto& [index, crop] : crops) data.Fields[index].Crop = crop;
        UserPrefs::SetXml(FarmLocalDataManager::FarmDataKey, data);
        Main::Instance->FarmManager->Init();
    }
    static std::int64_t Ago(int seconds) { return ServiceTime::CurUnixTime() - seconds; }
    // The plot must hold a crop, as the result of Crop() is used unchecked. LookOf likewise needs
    // the farm window, so it is for use outdoors.
    static FarmCropStage StageOf(int index) { return Farm().GetFields()[index].Crop()->Stage(); }
    static FieldLook LookOf(int index) { return Farm().GetWindow()->GetFieldView(index)->Look(); }

    static Cmd::PetInfo FarmWith(const std::vector<Cmd::PetBuildInfo>& crops) {
        Cmd::PetInfo world;
        // A friend's world lists all plots with id equal to index. Only the first ones, as many as
        // there are crops, get a build; the rest stay without one.
        for (int id = 0; id < FarmManager::MAX_FIELD_NUM; ++id) {
            world.farmInfo.push_back({id});
            if (id < std::ssize(crops)) world.farmInfo.back().build = crops[id];
        }
        return world;
    }
};

TEST_F(FieldsTest, TheFarmTablesHoldTogether) {
    NewGame();
    const TableManager& tables = *Main::Instance->TableManager;
    int level = 0;
    // Table rows count from 1, unlike plot indexes. The levels needed may repeat but never fall,
    // so plots open in order.
    for (int id = 1; id <= FarmManager::MAX_FIELD_NUM; ++id) {
        EXPECT_GE(tables.GetRow<FarmLandTable>(id).Needlv, level) << id;
        level = tables.GetRow<FarmLandTable>(id).Needlv;
    }
    // A robbed crop of one could not be harvested; the online farm pays Gain in coins for Price.
    const auto& seeds = tables.GetTable<FarmSeedTable>();
    ASSERT_EQ(std::ranges::distance(seeds), 6);
    for (const FarmSeedTable& seed : seeds) {
        EXPECT_EQ(seed.Costtype, 1) << seed.Id;
        EXPECT_GE(seed.Gain, 2) << seed.Id;
        EXPECT_GT(seed.Gain, seed.Price) << seed.Id;
        EXPECT_TRUE(tables.GetTableData<BarnItemsTable>(seed.FruitId)) << seed.Id;
    }

    std::set<int> rideLevels;
    // Each of the three lands must need a level at which some ride also opens.
    for (const KursaalFacilityTable& ride : tables.GetTable<KursaalFacilityTable>()) rideLevels.insert(ride.Level);
    for (const int land : {1, 2, 3}) {
        EXPECT_TRUE(rideLevels.contains(tables.GetRow<KursaaLandlTable>(land).Needlv)) << land;
    }

    // The ids must run without a gap from 9317101 to 9317112, twelve buildings, which leaves the
    // counter at 9317113.
    int slot = 9317101;
    for (const PastureTable& building : tables.GetTable<PastureTable>()) {
        EXPECT_EQ(building.ID, slot++);
        EXPECT_EQ(building.BuildType, 1) << building.ID;
        EXPECT_GE(building.ProduceNum, 2) << building.ID;
        EXPECT_EQ(building.ProduceMat.size(), 3u) << building.ID;
        EXPECT_LT(std::max(building.BuildTime, building.ProduceTime), 24 * 3600) << building.ID;
    }
    EXPECT_EQ(slot, 9317113);
}

TEST_F(FieldsTest, ACropPassesEachBoundaryOnceAndCatchesUpAfterAPause) {
    NewGame();
    std::vector<std::pair<FarmCropStage, FarmCropStage>> changes;
    const auto record = [&](FarmCropStage from, FarmCropStage to) { changes.emplace_back(from, to); };
    // Ninety seconds: the second boundary lies between two whole seconds.
    FarmCrop crop(CornSeed);
    crop.OnCropGrowUp.Add(record);
    // A crop that has not been watered ignores ForceGrow and stays Raw.
    crop.ForceGrow();
    EXPECT_EQ(crop.Stage(), Raw);
    crop.Bud(ServiceTime::CurTime());
    // The waits add up to 44.5, 45.5, 67 and 68 seconds, on either side of the boundaries at 45
    // and 67.5. The last wait, to 91, passes ripeness at 90. Steal is called at each stop to show
    // that a theft does not shift the stage.
    for (const auto& [seconds, stage] : {std::pair(44.5, Prime), {1, Middle}, {21.5, Middle}, {1, MatureSoon}}) {
        Wait(seconds);
        crop.Steal();
        EXPECT_EQ(crop.Stage(), stage);
    }
    Wait(23);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(changes, (decltype(changes){{Prime, Middle}, {Middle, MatureSoon}, {MatureSoon, Mature}}));

    changes.clear();
    FarmCrop sleeper({CornSeed, Ago(0)}, ServiceTime::CurTime(), true);
    sleeper.OnCropGrowUp.Add(record);
    // Moving the clock on to 85 seconds passes both 45 and 67.5, so one change leads from Prime
    // straight to MatureSoon, without a stop at Middle. The 6 seconds after that pass 90.
    sleeper.ResetStageClock(ServiceTime::CurTime().AddSeconds(85));
    Wait(6);
    EXPECT_EQ(changes, (decltype(changes){{Prime, MatureSoon}, {MatureSoon, Mature}}));
}

TEST_F(FieldsTest, ARipeningCropOutgrowsItsDetailAndShowsTheHand) {
    StartQuietly();
    Sow({{0, {WheatSeed, Ago(20)}}});
    GoOutdoors();
    const auto height = [](int index) {
        return Farm().GetWindow()->GetFieldView(index)->Object().Get<BoxCollider>()->Size.y;
    };
    // Sixteen plots have indexes 0 to 15, so 16 has no view. A plot with a crop has a taller
    // collider than an empty one.
    EXPECT_FALSE(Farm().GetWindow()->GetFieldView(16));
    EXPECT_FLOAT_EQ(height(0), 1.75f);
    EXPECT_FLOAT_EQ(height(1), 0.5f);

    Play("pan field_1; tap field_1; expect window 3502; expect visible FarmWidgetBg; expect not visible 1013(Clone)");
    const double left = Farm().GetFields()[0].Crop()->RemainSeconds(ServiceTime::CurTime());
    // Loading the world uses up some of the ten seconds left. The waits below are only meaningful
    // if enough remains for the panel to open first.
    ASSERT_GT(left, 2);
    // Within the last second the panel has nothing left to sell, but the window waits to be closed.
    Wait(left - 0.9);
    Play("expect window 3502; expect not visible FarmWidgetBg");
    Play("wait 1; expect visible field_1/wheat_ripe; expect visible 1013(Clone); expect window 3502");

    // The tap harvests the crop, yet the collider keeps the crop's height for the moment; it is
    // down to 0.5 only after the short wait.
    Farm().OnLandClick(0);
    EXPECT_FLOAT_EQ(height(0), 1.75f);
    Play("wait 0.1; expect not visible 1013(Clone); expect not window 3502");
    EXPECT_FLOAT_EQ(height(0), 0.5f);
}

TEST_F(FieldsTest, TheMarksStandAtTheMiddleGrowingCropAndTheFirstLockedPlot) {
    Play("set option native.isVantrelFM false; include steps/new-game.play");
    Sow({{0, {WheatSeed}},
         {2, {CornSeed, Ago(1)}},
         {5, {CornSeed, Ago(1)}},
         {9, {CornSeed, Ago(1)}},
         {12, {CornSeed, Ago(1)}}});
    GoOutdoors();
    Wait(2.1);
    const FarmWindow& farm = *Farm().GetWindow();
    const auto at = [&](int index) { return farm.GetFieldView(index)->Object().Position(); };
    const Ref<SceneObject> ripen = Scenes::Find("FarmManager/Fields/LiKeChengShuAdsMark(Clone)");
    const Ref<SceneObject> ground = Scenes::Find("FarmManager/Fields/GroundAdsMark(Clone)");
    ASSERT_TRUE(ripen->ActiveInScene());
    // Of the four growing crops at 2, 5, 9 and 12, the mark takes 5, the lower of the two in the
    // middle.
    EXPECT_EQ(ripen->Position(), at(5) + Vec3(0, -0.72f, -0.61f));
    ASSERT_EQ(LookOf(3), FieldLook::LockWithSign);
    ASSERT_TRUE(ground->ActiveInScene());
    EXPECT_EQ(ground->Position(), at(3) + Vec3(-0.33f, -0.2f, -0.07f));
}

TEST_F(FieldsTest, TheRecordAnswersTheBackupAndTheNextHarvest) {
    NewGame();
    Sow({{1, {WheatSeed}}});
    // Wheat that is sown but not watered has no ripening time, so with nothing growing the answer
    // is the smallest TimeSpan. Its plantTime is written as "0", while an empty plot has no build
    // at all.
    EXPECT_EQ(Farm().GetMatureRemain(ServiceTime::CurTime()), TimeSpan::Min());
    EXPECT_EQ(Farm().GetFarmLocalInfo()[1].build->plantTime, "0");
    EXPECT_FALSE(Farm().GetFarmLocalInfo()[0].build);
    Sow({{0, {CornSeed, Ago(10)}}, {1, {WheatSeed}}, {2, {CornSeed, Ago(60)}}, {3, {777, Ago(5)}}});
    // The nearest harvest counts: corn watered 60 seconds ago has 30 left, against 80 for the one
    // watered 10 ago. The dry wheat and the unknown seed 777 do not count.
    EXPECT_EQ(Farm().GetMatureRemain(ServiceTime::CurTime()), TimeSpan::FromSeconds(30));

    std::vector<int> opened(15, 1);
    // A list of 15 entries is refused as a whole and leaves the sixteen zeros; only one entry for
    // each plot is accepted.
    Farm().SetForceOpen(opened);
    EXPECT_EQ(Farm().GetForceOpen(), std::vector<int>(16, 0));
    opened.push_back(1);
    Farm().SetForceOpen(opened);
    EXPECT_EQ(Farm().GetForceOpen(), opened);
    EXPECT_TRUE(Farm().AllUnLock());
    EXPECT_TRUE(Farm().GetFarmLocalInfo()[0].isHasBuild);
    EXPECT_FALSE(Farm().GetFarmLocalInfo()[0].build);
}

TEST_F(FieldsTest, OnlyRipeCropsThatNobodyRobbedAreWorthAVisit) {
    NewGame();
    // Wheat is ripe at 30 seconds but not at 29. A crop flagged ripe counts even with time "0",
    // but one already robbed does not. Dry crops, times that are not numbers and unknown seeds are
    // no reason to visit.
    const std::pair<Cmd::PetBuildInfo, bool> cases[] = {
        {{WheatSeed, SecondsAgo(30)}, true}, {{WheatSeed, SecondsAgo(29)}, false},
        {{WheatSeed, "0", 0, true}, true},   {{WheatSeed, "5", 1, true}, false},
        {{WheatSeed, "0"}, false},           {{WheatSeed, "soon"}, false},
        {{777, SecondsAgo(9999)}, false},
    };
    for (const auto& [crop, expected] : cases) EXPECT_EQ(FarmManager::CanSteal(crop), expected) << *crop.plantTime;
}

TEST_F(FieldsTest, AFriendsTheftCountsOnceAndCostsOnePiece) {
    StartQuietly();
    const std::int64_t watered = Ago(100);
    Sow({{0, {WheatSeed, watered}}});
    GoOutdoors();
    // A message must match plot, seed and watering time. Plot 16 does not exist, and a time one
    // second off belongs to another sowing. The repeat of the matching message is refused, so the
    // harvest loses one piece and brings 2.
    EXPECT_FALSE(Farm().HandleFarmMessage(16, WheatSeed, watered));
    EXPECT_FALSE(Farm().HandleFarmMessage(0, WheatSeed, watered - 1));
    EXPECT_TRUE(Farm().HandleFarmMessage(0, WheatSeed, watered));
    EXPECT_FALSE(Farm().HandleFarmMessage(0, WheatSeed, watered));
    Play("pan field_1; expect visible field_1/wheat_robbed; tap field_1; expect barn 994101 = 2");
}

TEST_F(FieldsTest, AVisitorTakesTwoCropsFromEachFriend) {
    StartOutdoors();
    const Cmd::PetBuildInfo ripe{WheatSeed, SecondsAgo(100)};
    // Plots 0 to 2 are ripe and 3 is already robbed. Plots 4 and 5 have an unknown seed and an
    // unreadable time, and the last plot gets an id outside the farm.
    Cmd::PetInfo world = FarmWith({ripe, ripe, ripe, {WheatSeed, "5", 1}, {777, "5"}, {WheatSeed, "soon"}});
    world.farmInfo.back().id = 99;

    // A Normal visit is for looking only: the tap on a ripe crop takes nothing. The two unusable
    // crops are dropped, and plot 4 then looks locked, while the robbed crop keeps plot 3 open.
    Visit(7, world, VisitController::VType::Normal);
    Play("pan field_1; tap field_1; expect barn 994101 = 0");
    EXPECT_FALSE(Farm().GetFields()[4].Crop());
    EXPECT_FALSE(Farm().GetFields()[5].Crop());
    EXPECT_EQ(LookOf(3), FieldLook::Active);
    EXPECT_EQ(LookOf(4), FieldLook::Locking);

    Visit(7, world);
    // A robbed plot answers that the visitor came too late. With sleep at 1 a theft is turned down
    // by window 3304; with 90 two thefts succeed and use some of it up.
    Play("pan field_2; tap field_4; until text \"来晚啦\"; wait 0.4; tap \"确定\"; set sleep 1");
    Play("tap field_1; until window 3304; wait 0.4; tap HungryTipWindow/CloseBtn; set sleep 90");
    Play("tap field_1; tap field_2; expect barn 994101 = 2; expect sleep < 89");
    ASSERT_EQ(World().GetStealList().size(), 2u);
    EXPECT_EQ(World().GetStealList()[1].farmInfo->id, 1);

    // The limit of two belongs to the friend and outlasts the visit, so coming back to 7 does not
    // allow a third theft. Friend 8 has a count of its own.
    Visit(7, world);
    Play("pan field_3; tap field_3; until text \"给主人留一点\"; expect barn 994101 = 2; wait 0.4; tap \"确定\"");
    Visit(8, world);
    Play("pan field_3; tap field_3; expect barn 994101 = 3");
    // The friend's crops must not end up in the player's own record.
    EXPECT_FALSE(Farm().GetFarmLocalInfo()[0].build);
}

// A look at the friend's terrace and back brings the friend's world again from the same record: what was taken there
// stays taken, and is not offered and paid twice.
TEST_F(FieldsTest, WhatWasTakenStaysTakenAfterALookAtTheTerrace) {
    StartOutdoors();
    const Cmd::PetBuildInfo ripe{WheatSeed, SecondsAgo(100)};
    Visit(7, FarmWith({ripe, ripe}));
    Play("set sleep 90; pan field_1; tap field_1; expect barn 994101 = 1");
    Play("tap HouseBtn; until state VisitTerraceState; until not window StateLoadWindow; tap \"去农场\"");
    // The loading window has to be gone before the plots can be tapped.
    Play(
        "until state PetVisitState; until not window StateLoadWindow; pan field_1; expect visible "
        "field_1/wheat_robbed");
    Play("tap field_1; until text \"来晚啦\"; expect barn 994101 = 1; wait 0.4; tap \"确定\"; tap field_2");
    Play("expect barn 994101 = 2");
}

TEST_F(FieldsTest, ATiredThiefShortOfDiamondsIsSentToTheShop) {
    StartOutdoors();
    const Cmd::PetBuildInfo ripe{WheatSeed, SecondsAgo(100)};
    Visit(7, FarmWith({ripe}));
    // With no advertisement ready and 49 diamonds too few, the purchase leads to window 3002, and
    // neither diamonds nor wheat change.
    Play(
        "set option native.isAdsReady false; set sleep 1; set diamonds 49; pan field_1; tap field_1; until window "
        "3304");
    Play("wait 0.4; tap BuyBtnObj; until window 3002; expect diamonds = 49; expect barn 994101 = 0");
}

TEST_F(FieldsTest, ADogOnGuardStopsMostThefts) {
    StartOutdoors();
    Cmd::PetInfo world = FarmWith({{WheatSeed, "0"}});
    world.dogTime = SecondsAgo(5);
    Visit(7, world);
    // The dog's window has to come at least once in twenty attempts, not at a given one.
    for (int attempt = 0; attempt < 20; ++attempt) Farm().OnLandClick(0);
    Play("until window 3702");
}

TEST_F(FieldsTest, WhenTheSeedShopLeavesTheSownPlotsComeBackUpFromUnderTheButtons) {
    StartOutdoors();
    Play("pan field_1; tap field_1; until window 3501; wait 0.6");
    // Three purchases fill the three plots open in a new game, and the shop leaves by itself. The
    // wait lets the camera settle, so that field_3 is within a tenth of the screen height of the
    // middle.
    Play("tap Seed_994001/Buy; tap Seed_994001/Buy; tap Seed_994001/Buy; until not window 3501; wait 1.5");
    const Vec3 last = Camera::Main()->WorldToScreen(Scenes::Find("field_3")->Position());
    EXPECT_NEAR(last.y / Device::ScreenHeight, 0.5f, 0.1f);
    Play("expect touchable field_1; expect touchable field_2; expect touchable field_3");
}

TEST_F(FieldsTest, StrayTapsChargeNothing) {
    StartOutdoors();
    // No plot has been chosen yet, so this click buys nothing. After the tap on plot 0 only the
    // first of four clicks is paid: 1000 - 3 = 997.
    Farm().OnSeedClick(WheatSeed);
    Farm().OnLandClick(0);
    for (int tap = 0; tap < 4; ++tap) Farm().OnSeedClick(WheatSeed);
    Play("expect coins = 997");
    Farm().OnAccelerateClick(0);

    Fire(EventId::Pet_Diamond_Unlock_All);
    EXPECT_EQ(LookOf(15), FieldLook::Active);
    // Plot 2 was open already and is not marked as forced; plot 3 was locked and is.
    EXPECT_EQ(Farm().GetForceOpen()[2], 0);
    EXPECT_EQ(Farm().GetForceOpen()[3], 1);
    Farm().OnExpendConfirmClick();
    Play("expect coins = 997; expect diamonds = 100");
}

TEST_F(FieldsTest, ALevelUpMovesTheSignOnceItsRewardHasLanded) {
    StartOutdoors();
    Play("set level 4");
    // The level alone opens nothing. The event does: plots 3 and 4 open, the sign moves to 5, and
    // 6 stays locked.
    EXPECT_EQ(LookOf(3), FieldLook::LockWithSign);
    Fire(EventId::Level_Up_unlocak_farm, 4);
    EXPECT_EQ(LookOf(4), FieldLook::Active);
    EXPECT_EQ(LookOf(5), FieldLook::LockWithSign);
    EXPECT_EQ(LookOf(6), FieldLook::Locking);
}

TEST_F(FieldsTest, PlotsThatOpenTogetherRingOnce) {
    StartOutdoors();
    Play("set level 4");
    // Plots 3 and 4 open on the first event and the rest on the second, yet each event starts the
    // sound once.
    EXPECT_EQ(Plays(2010, [] { Fire(EventId::Level_Up_unlocak_farm, 4); }), 1);
    EXPECT_EQ(Plays(2010, [] { Fire(EventId::Pet_Diamond_Unlock_All); }), 1);
    EXPECT_EQ(LookOf(15), FieldLook::Active);
}

TEST_F(FieldsTest, CropsSownTogetherRingOnceAsTheyGrow) {
    StartQuietly();
    Sow({{0, {WheatSeed, Ago(20)}}, {1, {WheatSeed, Ago(20)}}, {2, {WheatSeed, Ago(20)}}});
    GoOutdoors();
    std::vector<int> frames;
    const Delegate<void(const std::string&)> listen = [&](const std::string& clip) {
        if (clip == "2011") frames.push_back(Clock::FrameCount());
    };
    Audio::Played().Add(listen);
    Wait(Farm().GetFields()[0].Crop()->RemainSeconds(ServiceTime::CurTime()) + 0.5);
    Audio::Played().Remove(listen);
    Play("expect visible field_3/wheat_ripe");
    ASSERT_FALSE(frames.empty());
    // Frame numbers are recorded in rising order, so two rings in one frame would stand side by
    // side. Rings in different frames are allowed, and the check above makes sure there was one.
    EXPECT_EQ(std::ranges::adjacent_find(frames), frames.end());
}

TEST_F(FieldsTest, AdvertisementsOpenSowAndRipen) {
    StartWithAds();
    Play("pan field_4; until visible GroundAdsMark; tap GroundAdsMark; until window 3909; wait 0.5");
    Play("tap AdsBtnObj; include steps/watch-ad.play; until not window 3909");
    // The advertisement opened plot 3, so the sign moved on to 4.
    EXPECT_EQ(LookOf(4), FieldLook::LockWithSign);

    Play("pan field_1; tap field_1; wait 0.6; tap Seed_994002/AdsBtnObj; include steps/watch-ad.play");
    // The advertisement sowed all four open plots. Only 0, 1 and 3 are tapped to water them, so
    // the ripening that follows leaves plot 2 Raw. None of it costs coins or diamonds.
    Play("until not window 3501; wait 4; pan field_2; tap field_1; tap field_2; tap field_4");
    Play("until visible LiKeChengShuAdsMark; tap LiKeChengShuAdsMark; include steps/watch-ad.play; wait 0.2");
    EXPECT_THAT((std::array{StageOf(0), StageOf(1), StageOf(2), StageOf(3)}),
                testing::ElementsAre(Mature, Mature, Raw, Mature));
    Play("expect coins = 1000; expect diamonds = 100");
}

}  // namespace
}  // namespace tuvo

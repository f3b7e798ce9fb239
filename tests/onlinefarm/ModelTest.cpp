/*
 * Checks the rules of the farm without its messages: what crops yield, how they ripen and sicken,
 * how lands open, what the seed bag holds, and what is stored and uploaded. Crops are rebuilt at a
 * chosen age on the farm clock, while table rows, coins and stored records are set by script. Most
 * cases start the game first, since tables and clock come from it; those about damaged records
 * write the record before Start, which then loads it. Saving writes the preferences and, when
 * counted, also leads to an upload whose reply sets the farm clock.
 */
#include "data/tables/TableManager.h"
#include "economy/PurchaseManager.h"
#include "engine/sprites/SpriteLibrary.h"
#include "framework/UserPrefs.h"
#include "onlinefarm/OnlineFarmFixture.h"
#include "onlinefarm/SeedPanels.h"

namespace tuvo {
namespace {

class ModelTest : public OnlineFarmFixture {
protected:
    // The crop stands on no land, so nothing is saved. Its next trouble is due from the moment of
    // sowing, and age counts back from the farm clock rather than the machine's.
    static std::unique_ptr<Crop> CropOf(int seed, int minutesAgo, FarmMode mode = FarmMode::Self, int stolen = 0,
                                        std::vector<CropBuff> states = {}, bool stealable = true) {
        const DateTime sown = FarmService::Now().AddMinutes(-minutesAgo);
        return Crop::Rebuild(seed, mode, sown, sown, states, stealable, stolen);
    }
};

TEST_F(ModelTest, GainsAreReckonedInSinglePrecisionAndRoundedUp) {
    Start();
    // A steal is worth a twentieth of the gain, rounded up: 30 gives 1.5 and so 2. A harvest loses
    // a twentieth for each steal, so 20 after four is 16. For 100 after one, plain arithmetic
    // gives 95, but single precision ends a hair above it and rounding up makes 96.
    const struct {
        int Gain, Stolen, Harvest, Steal;
    } cases[] = {{20, 0, 20, 1}, {20, 1, 19, 1}, {20, 4, 16, 1}, {100, 1, 96, 5}, {30, 0, 30, 2}};
    for (const auto& [gain, stolen, harvest, steal] : cases) {
        Play(Format("set row 30003 {0} Gain {1}", Wheat, gain));
        const auto crop = CropOf(Wheat, 0, FarmMode::Self, stolen);
        EXPECT_EQ(crop->HarvestGain(), harvest) << gain << " " << stolen;
        EXPECT_EQ(crop->StealGain(), steal) << gain;
    }
}

TEST_F(ModelTest, EverySeedHasItsPicturesHereAndItsModelsOutdoors) {
    Start();
    const auto& seeds = Main::Instance->TableManager->GetTable<FarmSeedTable>();
    // The seed window has room for a fixed number of kinds, so a table with more rows would not
    // fit.
    EXPECT_LE(std::ranges::distance(seeds), SeedBagWin::SEED_MAX_COUNT);
    for (const FarmSeedTable& seed : seeds) {
        // Seeds and tools share one range of numbers, of which the lowest belong to the tools.
        EXPECT_GT(seed.Id, 2) << "seed ids must not be taken for tools";
        EXPECT_GT(seed.Needtime, 0) << seed.Id;
        EXPECT_TRUE(SpriteLibrary::Find("icon/" + seed.Icon)) << seed.Id;
        // Each stage needs a flat picture for the farm window and a model of the same name for the
        // world outside.
        for (const std::string& name : {seed.Primetype, seed.Midtype, seed.Soontype, seed.Finaltype, seed.Stolentype}) {
            EXPECT_TRUE(SpriteLibrary::Find(LandView::CROP_TEX_PATH_PRE + name)) << name;
            EXPECT_TRUE(Resources::Exists("Pet/Farm/" + name)) << name;
        }
    }
    for (const char* name : {"apple_prime", "apple_mid", "apple_75", "apple_final", "apple_stolen"}) {
        EXPECT_TRUE(SpriteLibrary::Find(std::string(LandView::CROP_TEX_PATH_PRE) + name)) << name;
    }
}

TEST_F(ModelTest, StagesFollowTheFarmClock) {
    Start();
    Play(Format("set row 30003 {0} Needtime 4", Wheat));
    // With four minutes to ripen, two minutes is still the first stage, three quarters of the time
    // the middle one, and three and a half minutes nearly ripe. The case of 4 - 0.9 / 60 lacks 0.9
    // seconds and already counts as ripe.
    const struct {
        double Minutes;
        CropStage Stage;
    } cases[] = {{0, CropStage::Prime},
                 {2, CropStage::Prime},
                 {3, CropStage::Middle},
                 {3.5, CropStage::MatureSoon},
                 {4 - 0.9 / 60, CropStage::Mature},
                 {90, CropStage::Mature}};
    for (const auto& [minutes, stage] : cases) {
        const DateTime sown = FarmService::Now().AddMinutes(-minutes);
        const auto crop = Crop::Rebuild(Wheat, FarmMode::Self, sown, sown, {}, false, 0);
        EXPECT_EQ(crop->Stage(), stage) << minutes;
    }
}

TEST_F(ModelTest, ACropSownBeforeTheFarmClockWentBackGrowsAndSickensInItsOwnTime) {
    Start();
    Sow(0, Wheat, 0);
    const int needMinutes = Own(0).Crops->Table.Needtime;
    // The server's clock, as the farm's backup answers with it, a day behind.
    Play("clock -1d");
    // The reply to this upload is what sets the farm clock back; the change of the machine's clock
    // alone does not show that the crop follows.
    Service().UploadFarmData();
    Wait(0.2);
    const Crop& crop = *Own(0).Crops;
    // Left as it was, the sowing time would lie a day ahead and ripening would take a day longer.
    // The two bounds say that the crop starts anew at the farm's present time, with its full
    // growing time left.
    EXPECT_LE(crop.MatureRemain(), TimeSpan::FromMinutes(needMinutes));
    EXPECT_GT(crop.MatureRemain(), TimeSpan::FromMinutes(needMinutes - 1));
    EXPECT_LE(crop.NextTrySickTime, FarmService::Now().AddMinutes(Crop::TRY_SICK_DT));
    // The corrected sowing time must also be in the stored record, or the next start would bring
    // back the one that lies ahead.
    Play(Format(R"(expect pref Farm.FarmGameEntity has "<SowTime>{}")", crop.SowTime.ToString("yyyy-MM-dd")));
}

TEST_F(ModelTest, TheRecordComesBackToTheTickWithTroublesByName) {
    Start();
    Enter();
    Play("set level 1");
    Own(0).Plant(Wheat);
    Own(0).Crops->States = {CropBuff::Insects};
    Own(0).Crops->StolenTimes = 2;
    Own(1).IsForceActive = true;
    Farm().Save(false);
    const DateTime sown = Own(0).Crops->SowTime;
    // Sowing times are whole seconds. Messages name a crop by this time in seconds, so a fraction
    // would be lost on the way.
    EXPECT_EQ(sown.Ticks % TimeSpan::TicksPerSecond, 0);
    Play(R"(expect pref Farm.FarmGameEntity has "<CropBuff>Insects</CropBuff>")");

    // Read anew from the preferences, so the checks below see what was written and not the objects
    // in memory.
    const auto stored = UserPrefs::GetXml<FarmGameEntity>(FarmGameData::PrefPath);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Lands.size(), 16u);
    const CropEntity& crop = *stored->Lands[0].Crop;
    EXPECT_EQ(crop.SowTime, sown);
    EXPECT_EQ(FarmService::TimeText(crop.SowTime), FarmService::TimeText(sown));
    EXPECT_EQ(crop.StolenTimes, 2);
    EXPECT_TRUE(stored->Lands[1].IsForceActive);
    EXPECT_FALSE(stored->Lands[2].Crop);
}

TEST_F(ModelTest, AStoredCropWithoutASowingTimeOrARowLeavesItsLandEmpty) {
    // The record is put together and stored before the game starts, as the farm is loaded from it
    // then.
    std::string lands;
    const auto crop = [](int seed, const char* sown) {
        return Format(
            "<Crop><CropId>{0}</CropId><SowTime>{1}</SowTime><NextTrySickTime>{1}</NextTrySickTime>"
            "<States/><StolenTimes>0</StolenTimes></Crop>",
            seed, sown);
    };
    for (int id = 0; id < 16; ++id) {
        // Land 0 has the earliest date, which stands for no sowing time; land 1 has a seed without
        // a row; land 2 is sound and shows that its neighbours do not spoil it. The rest have no
        // crop element at all.
        const std::string grown = id == 0   ? crop(Wheat, "0001-01-01T00:00:00")
                                  : id == 1 ? crop(12345, "2030-01-01T00:00:00")
                                  : id == 2 ? crop(Corn, "2030-01-01T00:00:00")
                                            : "";
        lands +=
            Format("<LandEntity><LandId>{0}</LandId><IsForceActive>false</IsForceActive>{1}</LandEntity>", id, grown);
    }
    Play(Format(
        "set record {0} \"<FarmGameEntity><SeedBag><SeedEntity><SeedId>{1}</SeedId><Count>2</Count></SeedEntity>"
        "<SeedEntity><SeedId>777</SeedId><Count>5</Count></SeedEntity></SeedBag><Lands>{2}</Lands></FarmGameEntity>\"",
        FarmGameData::PrefPath, Wheat, lands));
    Start();
    EXPECT_FALSE(Own(0).Crops);
    EXPECT_FALSE(Own(1).Crops);
    EXPECT_TRUE(Own(2).Crops);
    // Seed 777 has no row in the table and is dropped from the bag, which leaves the wheat with
    // its count of 2.
    ASSERT_EQ(Farm().Bag->Seeds.size(), 1u);
    EXPECT_EQ(Farm().Bag->Seeds[0].Count, 2);
}

TEST_F(ModelTest, AStoredRecordOfOtherLandsStillGivesSixteenInTheirPlaces) {
    // Out of order, a place twice, one beyond the farm and most of them missing.
    std::string lands;
    for (const int id : {3, 0, 3, 20, 1}) {
        // Corn goes with id 3 and wheat with the others. Taken by position, place 3 would get the
        // wheat of id 20, so corn there shows that the id decides.
        const std::string grown = Format(
            "<Crop><CropId>{0}</CropId><SowTime>2030-01-01T00:00:00</SowTime>"
            "<NextTrySickTime>2030-01-01T00:00:00</NextTrySickTime><States/><StolenTimes>0</StolenTimes></Crop>",
            id == 3 ? Corn : Wheat);
        lands +=
            Format("<LandEntity><LandId>{0}</LandId><IsForceActive>false</IsForceActive>{1}</LandEntity>", id, grown);
    }
    Play(Format("set record {0} \"<FarmGameEntity><SeedBag/><Lands>{1}</Lands></FarmGameEntity>\"",
                FarmGameData::PrefPath, lands));
    Start();
    ASSERT_EQ(Farm().Lands.size(), 16u);
    for (int place = 0; place < 16; ++place) {
        ASSERT_TRUE(Own(place).Table) << place;
        // Places count from 0 and table rows from 1, so place 15 has row 16.
        EXPECT_EQ(Own(place).Table->Id, place + 1);
    }
    EXPECT_EQ(Own(3).Crops->Table.Id, Corn) << "the first entry of a place holds";
    EXPECT_TRUE(Own(0).Crops);
    EXPECT_TRUE(Own(1).Crops);
    EXPECT_FALSE(Own(2).Crops);
    EXPECT_FALSE(Own(15).Crops);

    // Every land can be opened in turn, to the last.
    Play("set level 1; give coins 100000");
    while (Land* locked = Farm().GetLockingLand()) Farm().TryForceOpen(*locked);
    // Getting here means that no locked land was left. The coins had to cover every opening, as a
    // refused one would leave the same land next in turn.
    EXPECT_TRUE(Own(15).IsActive());
}

TEST_F(ModelTest, ASickCropDrawsNoSecondTroubleAndIsNotSaved) {
    Start();
    Sow(0, Wheat, 30, {CropBuff::Thirsty});
    Crop& crop = *Own(0).Crops;
    crop.NextTrySickTime = FarmService::Now().AddMinutes(-1);
    // Kept to compare with the record afterwards: putting off the next draw of a crop that is
    // already sick must not cause a save.
    const std::string stored = UserPrefs::GetString(FarmGameData::PrefPath);
    EXPECT_FALSE(crop.TrySick());
    EXPECT_EQ(crop.States, std::vector{CropBuff::Thirsty});
    // The date that had passed is moved ten minutes on; nine are asked for, to leave room for the
    // time the case takes.
    EXPECT_GT(crop.NextTrySickTime, FarmService::Now().AddMinutes(9));
    EXPECT_EQ(UserPrefs::GetString(FarmGameData::PrefPath), stored);
    // A healthy crop draws once when due, and not again before ten minutes.
    crop.States.clear();
    // A draw due at this very moment is due already. It sets the next date, which is why the
    // second call finds nothing to do.
    crop.NextTrySickTime = FarmService::Now();
    EXPECT_TRUE(crop.TrySick());
    EXPECT_FALSE(crop.TrySick());
}

TEST_F(ModelTest, AVisitedCropIsStolenFromOncePerVisitAndNeverWhenSickOrBare) {
    Start();
    Play(Format("set row 30003 {0} Needtime 4", Wheat));
    // Three earlier steals still allow another and four do not. The crop is ripe in every case, so
    // a refusal comes from the count, the trouble or the flag and never from its age.
    const struct {
        int Stolen;
        std::vector<CropBuff> States;
        bool Stealable;
        bool Taken;
    } cases[] = {{0, {}, true, true},
                 {3, {}, true, true},
                 {4, {}, true, false},
                 {0, {CropBuff::Insects}, true, false},
                 {0, {}, false, false}};
    for (const auto& [stolen, states, stealable, taken] : cases) {
        Land land(1, FarmMode::Visit, false, CropOf(Wheat, 10, FarmMode::Visit, stolen, states, stealable));
        EXPECT_EQ(land.TrySteal(), taken) << stolen;
        // This holds for a crop with room for more steals too: the land allows one in a visit,
        // whatever the crop would still give.
        EXPECT_FALSE(land.TrySteal()) << "a second steal in the same visit";
    }
}

TEST_F(ModelTest, UnlockingTakesTheNextLandForItsCoins) {
    Start();
    Enter();
    Play("set coins 5000");
    Land& first = Own(0);
    // The first land is open from the beginning, so asking for it again costs nothing.
    Farm().TryForceOpen(first);
    Play("expect coins = 5000");
    // The land after next waits for its neighbour.
    Farm().TryForceOpen(Own(4));
    // There are coins enough here, so it is the order alone that refuses.
    EXPECT_FALSE(Own(4).IsForceActive);

    Farm().TryForceOpen(Own(3));
    EXPECT_TRUE(Own(3).IsForceActive);
    Play(Format("expect coins = {0}; expect text \"开荒地!广种粮!\"", 5000 - Own(3).Table->Num));
    Play(R"(expect pref Farm.FarmGameEntity has "<IsForceActive>true</IsForceActive>")");

    // Land 4 is next in turn by now, so this time only the missing coins stand in the way, and
    // none of the ten are taken.
    Play("set coins 10");
    Farm().TryForceOpen(Own(4));
    EXPECT_FALSE(Own(4).IsForceActive);
    Play("until window 3002; expect coins = 10");
}

TEST_F(ModelTest, TheBagKeepsSpentKindsAndRefusesWhatItLacks) {
    Start();
    SeedBag& bag = *Farm().Bag;
    bag.AddSeed(Corn, 1);
    bag.AddSeed(Wheat, 2);
    // Corn went in first, yet wheat is in front: the bag is ordered by seed and not by arrival.
    EXPECT_EQ(bag.Seeds.front().Table->Id, Wheat);
    // Asking for three of two is refused as a whole; the count of 2 checked below shows that
    // nothing was taken.
    EXPECT_FALSE(bag.CostSeed(Wheat, 3));
    EXPECT_FALSE(bag.CostSeed(Carrot, 1));
    EXPECT_TRUE(bag.CostSeed(Corn, 1));
    EXPECT_EQ(bag.Get(Wheat)->Count, 2);
    // Corn is down to 0 and no longer counts as a kind, though its entry stays in the bag and in
    // the record.
    EXPECT_EQ(bag.SeedTypeRealCount(), 1);
    Play(R"(expect pref Farm.FarmGameEntity has "<SeedId>994002</SeedId><Count>0</Count>")");
}

TEST_F(ModelTest, ARestoredBagIsStoredAndShownAtOnce) {
    Start();
    Enter();
    Farm().LoadSeedBag({{Wheat, 3}, {Corn, 1}});
    // The restored bag must be tied to the open window, or the seeds would be stored but not
    // shown.
    EXPECT_TRUE(Farm().Bag->Window());
    Play(R"(expect pref Farm.FarmGameEntity has "<SeedId>994001</SeedId><Count>3</Count>")");
    Play("tap BagBtn; wait 0.5; expect text \"小麦\"; expect text \"玉米\"");
}

TEST_F(ModelTest, EveryFifthCountedSaveUploadsAndUncountedOnesNever) {
    Start();
    // Sent also takes the requests away, so this call discards earlier uploads and each later one
    // sees only what has come since.
    Sent<Cmd::FarmInfo>("farm_bak");
    // Six uncounted saves would be enough for an upload if they counted; the four counted ones
    // after them are still one short.
    for (int i = 0; i < 6; ++i) Farm().Save(false);
    for (int i = 0; i < 4; ++i) Farm().Save(true);
    EXPECT_TRUE(Sent<Cmd::FarmInfo>("farm_bak").empty());
    Farm().Save(true);
    EXPECT_EQ(Sent<Cmd::FarmInfo>("farm_bak").size(), 1u);
    // The counted upload restarted the half-minute period, also with the farm closed.
    Wait(25);
    EXPECT_TRUE(Sent<Cmd::FarmInfo>("farm_bak").empty());
    // Together with the 25 seconds before, this makes 31 since the counted upload, just past the
    // half minute, so one periodic upload has gone out.
    Wait(6);
    EXPECT_EQ(Sent<Cmd::FarmInfo>("farm_bak").size(), 1u);
}

}  // namespace
}  // namespace tuvo

/*
 * Checks the travel album's model against the loaded tables and the key-value store: how energy,
 * countdown and rewards are reckoned, and how a page plan is generated, stored and repaired. Some
 * tests use a TravelData held by the fixture, others the data inside the TravelManager singleton,
 * and the two are separate objects. Waiting energy and page plans also live in the store, so a
 * fresh object can be used to see what was really written. The game is booted or started before
 * tables or store are touched.
 */
#include <map>

#include "album/travel/AlbumPagePlan.h"
#include "album/travel/TravelManager.h"
#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Records.h"
#include "net/ServiceTime.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

// Has the shape of the JSON kept under ComposeKey, one "Data" list, so that a test can write back
// an altered plan.
struct StoredLayouts {
    std::vector<JsonPhotoCompose> Data;

    void Describe(Fields& fields) { fields.Add("Data", Data); }
};

class TravelModelTest : public GameFixture {
protected:
    // A model fresh from the tables, as the server reported it.
    TravelData& Reported(int energy, int photos, int claimed = 0) {
        Boot();
        // Replaces the model of an earlier call, so a reference returned before that no longer
        // holds.
        data = std::make_unique<TravelData>();
        data->LoadTableData();
        data->energy = energy;
        for (int i = 0; i < photos; ++i) data->AddPhoto({std::to_string(101 + i)});
        data->currentReward = claimed;
        // 11 kinds of 20 photos each.
        data->allPhotoNum = 220;
        return *data;
    }

    std::unique_ptr<TravelData> data;
};

TEST_F(TravelModelTest, EveryKindHasTwentyPhotosAndTheLastRewardIsThemAll) {
    const TravelData& travel = Reported(0, 0);
    ASSERT_EQ(travel.allphotoDict.size(), 11u);
    for (const auto& [kind, rows] : travel.allphotoDict) {
        EXPECT_EQ(rows.size(), 20u) << "kind " << kind;
        for (const TravelPhotoTable* row : rows) EXPECT_NE(row->ID, 0);
    }
    EXPECT_EQ(travel.allphotoDict.front().first, 1);
    // Reward ids double as photo thresholds, so they must rise strictly from above zero.
    int last = 0;
    for (const TravelRewardTable* row : travel.rewardTable) {
        EXPECT_GT(row->ID, last);
        last = row->ID;
    }
    EXPECT_EQ(last, static_cast<int>(travel.photoTable.size()));
}

TEST_F(TravelModelTest, WonEnergyWaitsUntilTheServerTakesWhatWasReported) {
    TravelData& travel = Reported(2, 0);
    travel.AddNeedAddEnergy(3);
    // Energy() counts the 2 reported and the 3 still waiting.
    EXPECT_EQ(travel.Energy(), 5);
    EXPECT_EQ(KeyValueStore::Instance().GetInt(TravelData::AddEnergyKey), 3);

    // A grant of 20 after a report of 3 went out stays waiting once the 3 are taken.
    travel.AddNeedAddEnergy(20);
    // Waiting energy is 3 + 20 = 23 here. Taking 3 moves them across, so energy goes from 2 to 5,
    // 20 keep waiting, and the total stays 25.
    travel.ClearNeedAddEnergy(3);
    EXPECT_EQ(travel.energy, 5);
    EXPECT_EQ(travel.needAddEnergy, 20);
    EXPECT_EQ(travel.Energy(), 25);
    EXPECT_EQ(KeyValueStore::Instance().GetInt(TravelData::AddEnergyKey), 20);

    // What is stored comes back with the tables on the next entry.
    KeyValueStore::Instance().SetInt(TravelData::AddEnergyKey, 7);
    travel.LoadTableData();
    EXPECT_EQ(travel.needAddEnergy, 7);
}

TEST_F(TravelModelTest, EnergyWonInAnEarlierRunIsKeptAndAGrantBeforeTheNextEntryAddsToIt) {
    Boot();
    // Must be stored before the model is constructed, because the constructor already reads it.
    KeyValueStore::Instance().SetInt(TravelData::AddEnergyKey, 7);
    TravelData next;
    EXPECT_EQ(next.needAddEnergy, 7);
    next.AddNeedAddEnergy(2);
    next.LoadTableData();
    // The grant wrote 7 + 2 = 9 to the store at once, so the load finds 9 and the grant is not
    // lost.
    EXPECT_EQ(next.needAddEnergy, 9);
    EXPECT_EQ(KeyValueStore::Instance().GetInt(TravelData::AddEnergyKey), 9);
}

TEST_F(TravelModelTest, AnOutingSpendsOneEnergyAndMarksTheLast) {
    NewGame();
    TravelManager& travel = TravelManager::Instance();
    travel.data.LoadTableData();
    // Set after the load, which would overwrite it with the stored figure.
    travel.data.needAddEnergy = 3;
    travel.SetEnergy(2);
    const size_t photos = travel.GetPhotoList().size();
    travel.TravelCallback(true, Cmd::PhotoInfo{"105"});
    // The outing is paid from the reported energy, 2 to 1, and the 3 waiting are untouched, which
    // leaves 1 + 3 = 4.
    EXPECT_EQ(travel.data.energy, 1);
    EXPECT_EQ(travel.Energy(), 4);
    EXPECT_FALSE(travel.CheckTravel);
    EXPECT_EQ(travel.GetPhotoList().size(), photos + 1);

    travel.data.needAddEnergy = 0;
    travel.SetEnergy(1);
    // A failed outing costs nothing and adds no photo, so the count is still one above the start.
    travel.TravelCallback(false, std::nullopt);
    EXPECT_EQ(travel.Energy(), 1);
    EXPECT_EQ(travel.GetPhotoList().size(), photos + 1);
    travel.TravelCallback(true, Cmd::PhotoInfo{"106"});
    EXPECT_EQ(travel.Energy(), 0);
    EXPECT_TRUE(travel.CheckTravel);
}

TEST_F(TravelModelTest, TheCountdownRunsFromADayDownToTwoSeconds) {
    TravelData& travel = Reported(0, 0);
    const std::int64_t now = ServiceTime::CurUnixTime();
    // From 1 to 86399 seconds elapsed, the time left is 86401 minus elapsed: 3600 gives 82801 and
    // 86399 gives 2. At 0 and at a full day it reads 86400, so 1 is never shown.
    const std::map<std::int64_t, int> byElapsed{{0, 86400}, {1, 86400}, {3600, 82801}, {86399, 2}, {86400, 86400}};
    for (const auto& [elapsed, left] : byElapsed) {
        travel.SetAddEnergyTime(std::to_string(now - elapsed));
        EXPECT_EQ(travel.LevelTime(), left) << elapsed;
    }
    // Text that is only partly a number is refused whole: "12ab" gives 0, not 12, and a time of 0
    // reads as a full day left.
    for (const char* unreadable : {"", "12ab", "soon"}) {
        travel.SetAddEnergyTime(unreadable);
        EXPECT_EQ(travel.addEnergyTime, 0);
        EXPECT_EQ(travel.LevelTime(), 86400);
    }
}

TEST_F(TravelModelTest, RewardsMoveOnFromTheThresholdLastClaimed) {
    Reported(0, 0);
    TravelManager& travel = TravelManager::Instance();
    travel.data.LoadTableData();
    // Seven entries of the same id: progress goes by the length of the list, not by distinct
    // photos.
    travel.data.photoList.assign(7, Cmd::PhotoInfo{"101"});
    travel.data.currentReward = 0;
    travel.data.nextReward = 0;
    travel.data.allPhotoNum = 220;
    EXPECT_EQ(travel.data.NextReward(), 5);
    EXPECT_TRUE(travel.data.CanGetReward());
    // 7 photos against a threshold of 5 would be 1.4, but the bar stops at 1.
    EXPECT_FLOAT_EQ(travel.CurRewardProgress(), 1);

    travel.GetRewardSuc(5);
    EXPECT_EQ(travel.data.currentReward, 5);
    EXPECT_EQ(travel.data.NextReward(), 10);
    // Seven photos are 3 short of 10. The bar covers only the stretch since the last claim: (7 -
    // 5) / (10 - 5) = 0.4.
    EXPECT_EQ(travel.NeedNumReward(), 3);
    EXPECT_FLOAT_EQ(travel.CurRewardProgress(), 0.4f);
    EXPECT_FALSE(travel.data.CanGetReward());

    // Past the last row the answer stays the last threshold, and the bar stays full.
    travel.data.currentReward = 220;
    travel.data.nextReward = 220;
    travel.data.photoList.assign(220, Cmd::PhotoInfo{"101"});
    EXPECT_EQ(travel.data.NextReward(), 220);
    EXPECT_FLOAT_EQ(travel.CurRewardProgress(), 1);
}

class AlbumPagePlanTest : public GameFixture {
protected:
    AlbumPagePlan Plan() {
        Boot();
        AlbumPagePlan plan;
        // Generating also writes the plan to the store, which the tests then read or damage.
        plan.GenerateAllPageOrder(11, TravelManager::Instance().GetPhotoCompose());
        return plan;
    }
    static std::string Stored(const char* key) { return KeyValueStore::Instance().GetString(key); }
};

TEST_F(AlbumPagePlanTest, AFreshPlanGivesEachKindTwentyPhotosOnThreePagesAndIsKept) {
    const AlbumPagePlan plan = Plan();
    const PhotoCompose& templates = TravelManager::Instance().GetPhotoCompose();
    const int last = static_cast<int>(templates.list.size()) - 1;
    ASSERT_GE(last, 1);
    const std::string orders = Stored(AlbumPagePlan::OrderKey);
    // One digit for each of 11 kinds and 10 separators, so the digit of kind k sits at position
    // 2k.
    EXPECT_EQ(orders.size(), 21u);
    ASSERT_EQ(plan.pagesNumLst.size(), 33u);
    for (int kind = 0; kind < 11; ++kind) {
        EXPECT_EQ(plan.pagesNumLst[3 * kind] + plan.pagesNumLst[3 * kind + 1] + plan.pagesNumLst[3 * kind + 2], 20);
    }
    for (int page = 0; page < 33; ++page) {
        const JsonPhotoCompose& layout = plan.photoComposeLst[page];
        const int photos = plan.pagesNumLst[page];
        // The last template is used for pages of six photos and for no others.
        EXPECT_EQ(layout.index == last, photos == 6) << page;
        const std::vector<float> tilts = AlbumPagePlan::ReadTilts(layout.zAxisLst);
        ASSERT_EQ(static_cast<int>(tilts.size()), photos);
        for (int k = 0; k < photos; ++k) {
            const Vec2 range = templates.list[layout.index].list[k].zAxisMinMax;
            // Tilts are stored with two decimals, so rounding can carry one up to 0.005 past its
            // range.
            EXPECT_GE(tilts[k], range.x - 0.005f);
            EXPECT_LE(tilts[k], range.y + 0.005f);
        }
    }
    EXPECT_THAT(Stored(AlbumPagePlan::ComposeKey), testing::StartsWith("{\"Data\":[{\"index\":"));

    // A second plan must take its pages from the store; equal tilts show that they were not drawn
    // anew.
    AlbumPagePlan again;
    again.GenerateAllPageOrder(11, templates);
    EXPECT_EQ(again.pagesNumLst, plan.pagesNumLst);
    for (int page = 0; page < 33; ++page)
        EXPECT_EQ(again.photoComposeLst[page].zAxisLst, plan.photoComposeLst[page].zAxisLst);
    // Page 14 is the third page of kind 4, and its first photo is counted within that kind, after
    // pages 12 and 13.
    EXPECT_EQ(plan.FirstPhotoOf(3 * 4 + 2), plan.pagesNumLst[12] + plan.pagesNumLst[13]);
}

TEST_F(AlbumPagePlanTest, ADamagedOrShortStoredPlanKeepsWhatIsSoundAndIsCompleted) {
    const AlbumPagePlan first = Plan();
    // Kind 1 has no order, the first page of kind 2 too few leans, and kinds 9 and 10 nothing at all.
    std::string orders = Stored(AlbumPagePlan::OrderKey).substr(0, 17);
    orders[2] = '7';
    KeyValueStore::Instance().SetString(AlbumPagePlan::OrderKey, orders);
    StoredLayouts layouts{first.photoComposeLst};
    layouts.Data[6].zAxisLst = "1.00";
    // Page 7 names a template that does not exist.
    layouts.Data[7].index = 99;
    // 27 layouts are three pages for each of the first nine kinds.
    layouts.Data.resize(27);
    KeyValueStore::Instance().SetString(AlbumPagePlan::ComposeKey, Records::ToJson(layouts));

    AlbumPagePlan plan;
    plan.GenerateAllPageOrder(11, TravelManager::Instance().GetPhotoCompose());
    ASSERT_EQ(plan.pagesNumLst.size(), 33u);
    ASSERT_EQ(plan.photoComposeLst.size(), 33u);
    // Layouts are repaired page by page: page 8 keeps its tilts although pages 6 and 7 of the same
    // kind were damaged.
    for (int page : {0, 1, 2, 8, 9, 10, 11, 26}) {
        EXPECT_EQ(plan.pagesNumLst[page], first.pagesNumLst[page]);
        EXPECT_EQ(plan.photoComposeLst[page].zAxisLst, first.photoComposeLst[page].zAxisLst) << page;
    }
    for (int page = 0; page < 33; ++page) {
        EXPECT_EQ(static_cast<int>(AlbumPagePlan::ReadTilts(plan.photoComposeLst[page].zAxisLst).size()),
                  plan.pagesNumLst[page]);
        EXPECT_LT(plan.photoComposeLst[page].index, 4);
    }
    EXPECT_EQ(Stored(AlbumPagePlan::OrderKey).size(), 21u);
    // The completed plan must have been stored too; page 30, the first of kind 10, is one that had
    // to be filled in.
    AlbumPagePlan reread;
    reread.GenerateAllPageOrder(11, TravelManager::Instance().GetPhotoCompose());
    EXPECT_EQ(reread.pagesNumLst, plan.pagesNumLst);
    EXPECT_EQ(reread.photoComposeLst[30].zAxisLst, plan.photoComposeLst[30].zAxisLst);
}

TEST(AlbumPagePlanTilts, AreWrittenWithTwoDecimalsAndAPoint) {
    EXPECT_EQ(AlbumPagePlan::WriteTilts({-3.25f, 4.1f, 0.07f}), "-3.25,4.10,0.07");
    EXPECT_EQ(AlbumPagePlan::ReadTilts("-3.25,4.10,0.07").size(), 3u);
    // One empty piece voids the whole list, so damaged text cannot pass for a shorter set of
    // tilts.
    EXPECT_TRUE(AlbumPagePlan::ReadTilts("1.00,,2.00").empty());
}

}  // namespace
}  // namespace tuvo

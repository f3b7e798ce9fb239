/*
 * Checks the two prize boxes in two ways: by asking for the prize of a given roll, which needs no
 * chance, and by real draws whose listed rewards are compared with the change in what the player
 * owns. Daily limits are tested by moving the service clock and by building a second manager,
 * which knows just what was stored. The order of steps matters, as outfits granted, table rows
 * changed and the box state set earlier in a test decide what a later draw gives.
 */
#include "decor/wardrobe/WardrobeItem.h"
#include "economy/Holdings.h"
#include "economy/lottery/KateBoxManager.h"
#include "economy/lottery/WinterBoxManager.h"
#include "engine/native/Native.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using namespace ItemId;
using LotteryTest = GameFixture;

// Rolls up to `Last` give `Count` of an item whose id begins with `Digits`.
struct Band {
    // Inclusive; a band starts one past the Last of the band before it, and the first one starts
    // at 0.
    int Last;
    const char* Digits;
    int Count;
};

// Tries both ends of each band, where an odds mistake would show. Bands ending at 199 and 699 are
// asked for rolls 0, 199, 200 and 699. The list must be in rising order and without gaps, since
// each start is worked out from the band before.
void ExpectBands(Cmd::ExchangeItem (*prizeFor)(int), const std::vector<Band>& bands) {
    int first = 0;
    for (const Band& band : bands) {
        for (int roll : {first, band.Last}) {
            const Cmd::ExchangeItem prize = prizeFor(roll);
            EXPECT_TRUE(BeginsWith(prize.id, band.Digits)) << roll << " gave " << prize.id;
            EXPECT_EQ(prize.num, band.Count) << roll;
        }
        first = band.Last + 1;
    }
}

// Leaves no outfit to be won, so that rolls in an outfit band have to give their substitute.
void OwnEveryOutfit() {
    for (const auto& row : Main::Instance->TableManager->GetTable<DecorationTable>()) {
        if (IsOutfit(row.Id)) Rewards::Grant({{row.Id, 1}});
    }
}

Holdings Total(const RewardList& prizes) {
    Holdings total;
    // Adds up rather than assigns, because ten draws can bring the same item more than once.
    for (const Cmd::ExchangeItem& prize : prizes) total[prize.id] += prize.num;
    return total;
}

TEST_F(LotteryTest, OddsAreAsTheWindowsSay) {
    NewGame();
    ExpectBands(KateBoxManager::PrizeFor,
                {{199, "9101438", 1}, {699, "91014", 1}, {2699, "40010", 1}, {6199, "994", 10}, {9999, "990001", 300}});
    ExpectBands(WinterBoxManager::GetRandomItemReal, {{2999, "990001", 8000},
                                                      {4799, "990001", 12000},
                                                      {4899, "990004", 1000},
                                                      {6699, "9101", 1},
                                                      {7199, "91014", 1},
                                                      {8999, "91012", 1},
                                                      {9999, "400103", 2}});
    ExpectBands(WinterBoxManager::GetRandomItemCommon, {{4799, "990001", 500},
                                                        {7299, "990001", 1500},
                                                        {7899, "91013", 1},
                                                        {8899, "91012", 1},
                                                        {8999, "400101", 3},
                                                        {9999, "9101", 1}});

    OwnEveryOutfit();
    // The first two bands gave outfits above; the same rolls must now give coins or diamonds
    // instead.
    ExpectBands(KateBoxManager::PrizeFor, {{199, "990001", 300}, {699, "990004", 100}});
    // 4900, 6700 and 9000 are the first rolls of bands that gave an outfit above, each one past
    // the end of the band before: 4899, 6699 and 8999.
    EXPECT_EQ(WinterBoxManager::GetRandomItemReal(4900).num, 166);
    EXPECT_EQ(WinterBoxManager::GetRandomItemReal(6700).num, 800);
    EXPECT_EQ(WinterBoxManager::GetRandomItemCommon(9000).num, 30);
}

TEST_F(LotteryTest, DrawsGrantExactlyWhatTheyList) {
    NewGame();
    KateBoxManager& chest = KateBoxManager::Instance();
    WinterBoxManager& winter = WinterBoxManager::Instance();
    chest.SetMoonStoneNum(7);
    // With 7 stones, 8 are too many, while 2 are refused although they are there. The empty result
    // shows that a refusal takes no stones.
    EXPECT_EQ(GainsOf([&] { EXPECT_FALSE(chest.UseMoonStone(8) || chest.UseMoonStone(2)); }), Holdings());

    for (int round = 0; round < 30; ++round) {
        // Filled up outside the measured action, so the refill does not count as a gain and the
        // draw shows as exactly -8.
        chest.SetMoonStoneNum(8);
        Holdings gains = GainsOf([&] { chest.UseMoonStone(8); });
        // Eight stones buy ten prizes.
        ASSERT_EQ(chest.ListReward.size(), 10u);
        Holdings expected = Total(chest.ListReward);
        expected[MoonStone] = -8;
        ASSERT_EQ(gains, expected);

        // Odd rounds draw from the Real box and even ones from the Common box, 15 rounds each.
        winter.CurrentState = round % 2 ? WinterBoxManager::State::Real : WinterBoxManager::State::Common;
        gains = GainsOf([&] { winter.OpenTenBox(); });
        ASSERT_EQ(gains, Total(winter.ListReward));
    }
}

TEST_F(LotteryTest, CheapBoxGivesOnlyOutfitsPricedInCoins) {
    NewGame();
    const auto dresses = Main::Instance->AddOnManager->GetAddOnForCategoryId(WardrobeItemCategory::Dress->Id);
    ASSERT_GE(dresses.size(), 2u);
    const int first = dresses[0]->Id();
    const int second = dresses[1]->Id();
    const auto pick = [](bool isCommon) {
        return WinterBoxManager::GetRandomCloth(WardrobeItemCategory::Dress, isCommon)->id;
    };
    EXPECT_EQ(pick(true), first);
    // With Buytype 3 the first dress drops out of the common draw but stays in the other one.
    Play(Format("set row 30005 {} Buytype 3", first));
    EXPECT_EQ(pick(false), first);
    EXPECT_EQ(pick(true), second);
    // Once the second dress is owned as well, the common draw must pass over it too.
    Rewards::Grant({{second, 1}});
    EXPECT_NE(pick(true), second);
}

TEST_F(LotteryTest, TenDrawsAreReportedOneByOne) {
    NewGame();
    std::map<std::string, int> reports;
    // Kept in a variable because the same delegate has to be removed below; it writes to a local
    // map that ends with the test.
    const Delegate<void(const std::string&, const std::string&)> count = [&](const std::string& method,
                                                                             const std::string& event) {
        if (method == "event") ++reports[event];
    };
    Native::Called.Add(count);
    WinterBoxManager& winter = WinterBoxManager::Instance();
    winter.OpenTenBox();
    winter.CurrentState = WinterBoxManager::State::Common;
    winter.OpenOneBox();
    Native::Called.Remove(count);
    // A draw of ten sends ten separate events, and the single common draw goes under another
    // number.
    EXPECT_EQ(reports, (std::map<std::string, int>{{"1125", 10}, {"1122", 1}}));
}

TEST_F(LotteryTest, ChestDailyRewardOnceAndNotAgainUnderAClockSetBack) {
    NewGame();
    // A claim dated tomorrow, as left behind when the clock is set back, must count as taken.
    UserPrefs::SetDateTimeDirect("KateBoxManager.DayReward", ServiceTime::CurTime() + TimeSpan::FromDays(1));
    EXPECT_TRUE(KateBoxManager().IsGetDayReward());
    UserPrefs::Remove("KateBoxManager.DayReward");
    KateBoxManager chest;
    EXPECT_FALSE(chest.IsGetDayReward());
    EXPECT_EQ(GainsOf([&] { chest.GetDayReward(); }), (Holdings{{Coin, 300}, {Diamond, 10}, {MoonStone, 1}}));
    EXPECT_EQ(Total(chest.ListReward), (Holdings{{Coin, 300}, {Diamond, 10}, {MoonStone, 1}}));
    // With the stored date gone, this manager still remembers its own claim, while the new one two
    // lines down has nothing to go by.
    UserPrefs::Remove("KateBoxManager.DayReward");
    EXPECT_TRUE(chest.IsGetDayReward()) << "taken in this run";
    EXPECT_FALSE(KateBoxManager().IsGetDayReward());
    ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + 86'400);
    EXPECT_FALSE(chest.IsGetDayReward()) << "a game left open past midnight gives the next day's";
}

TEST_F(LotteryTest, ChestCountsItsAdvertisementsByTheDay) {
    NewGame();
    KateBoxManager& chest = KateBoxManager::Instance();
    chest.SetAdsTime(9);
    chest.SaveAdsCoolTime(ServiceTime::CurUnixTime() + 5);
    EXPECT_FALSE(chest.AdsReady());
    Wait(6);
    EXPECT_TRUE(chest.AdsReady());
    chest.SaveAdsCoolTime(0);
    // The cool time is 0 here, so the refusal cannot come from waiting; it has to lift a day
    // later.
    EXPECT_FALSE(KateBoxManager().AdsReady());
    ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + 86'400);
    EXPECT_TRUE(KateBoxManager().AdsReady());
}

}  // namespace
}  // namespace tuvo

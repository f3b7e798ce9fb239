/*
 * Drives the barn through direct calls to its manager and through scripts given to Play, which tap
 * windows and check coins, diamonds and the saved record. The tests fill the barn to its limit and
 * follow what a refused AddItems leads to: an offer of more room, or a sale once the last step is
 * reached. Stock and balances carry over within a test, so the expected numbers depend on the
 * order of the calls.
 */
#include "farm/FarmFixture.h"
#include "framework/UserPrefs.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

using BarnTest = FarmFixture;
constexpr int LastStep = 1010;

TEST_F(BarnTest, GoodsAreRefusedWholeOrStoredWhole) {
    NewGame();
    EXPECT_FALSE(Barn().AddItems(Wheat, 0, false));
    EXPECT_FALSE(Barn().AddItems(123, 1, false));
    EXPECT_FALSE(Barn().UseItems(Egg, 4));
    EXPECT_FALSE(Barn().UseItems(Wheat, 0));
    EXPECT_FALSE(Barn().GetBarnItemById(123));

    // A new game holds nine goods against room for 60, so 51 wheat fill it exactly and one more is
    // refused. With false as the last argument, 50 corn go in beyond that limit: 9 + 51 + 50 - 51
    // leaves 59.
    EXPECT_TRUE(Barn().AddItems(Wheat, 51, true));
    EXPECT_FALSE(Barn().AddItems(Wheat, 1, true));
    Play("until window 3310; until text \"90\"");
    EXPECT_TRUE(Barn().AddItems(Corn, 50, false));
    EXPECT_TRUE(Barn().UseItems(Wheat, 51));
    EXPECT_EQ(Barn().GetAllNum(), 59);
    EXPECT_EQ(Barn().GetMaxBarnItem()->Id, Corn);
    // A stack that is used up stays in the record with Num 0.
    Play("expect pref BarnManager.BarnData has \"<Id>994101</Id><Num>0</Num>\"");
}

TEST_F(BarnTest, CapacityFollowsTheLevelAndStopsAtTheLastStep) {
    NewGame();
    for (const auto& [level, capacity] : {std::pair(3, 60), {4, 90}, {13, 200}}) {
        Play(Format("set level {}", level));
        EXPECT_EQ(Barn().GetBarnCapacity(), capacity) << level;
    }
    Play("set diamonds 39");
    Barn().UpgradeCapacity();
    Play("until window 3002");
    EXPECT_EQ(Barn().GetBarnCapacity(), 200);

    Play("set diamonds 500");
    // A level beyond the last step ends up stored as 1010, and id 5, which names no goods, is
    // dropped, so 7 of the 16 pieces count. With no further step to buy, the 500 diamonds stay.
    Barn().SetFromJson({.BarnLevel = 2000, .Items = {{Milk, 7}, {5, 9}}});
    Barn().UpgradeCapacity();
    Play("expect diamonds = 500");
    EXPECT_EQ(UserPrefs::GetXml<BarnData>(BarnManager::BarnDataKey)->BarnLevel, LastStep);
    EXPECT_EQ(Barn().GetAllNum(), 7);
}

TEST_F(BarnTest, AFullLastStepLeadsToSellingTheLargestStack) {
    StartOutdoors();
    // 250 + 397 is 647, already above the 600 of the last step, so the refusal leads to a sale of
    // corn, the larger stack.
    Barn().SetFromJson({.BarnLevel = LastStep, .Items = {{Wheat, 250}, {Corn, 397}}});
    EXPECT_FALSE(Barn().AddItems(Egg, 1, true));
    Play(
        "until text \"仓库已满\"; wait 0.4; tap \"确定\"; until text \"出售 50 个玉米\"; wait 0.4; tap "
        "SalePanel/CloseBtn");
    // 99, 99 and 52 wheat; four full cells of corn and one of 1.
    Play("expect text \"52\"; tap Item_7; wait 0.4; tap Less; tap More; tap Sell; expect coins = 1003");
    Play("expect not visible Item_7; expect text \"646/600\"");

    WindowManager::GetWindow(WindowType::BarnWindow)->Close();
    // One of the 397 corn was sold, so this empties the stack. Wheat alone then takes cells 0 to
    // 2, and an empty stack gets no cell.
    Barn().UseItems(Corn, 396);
    Play("window 3309; expect visible Item_2; expect not visible Item_3");
}

TEST_F(BarnTest, AStepThatALevelUpBringsWhileItIsOfferedGoesWithItsOffer) {
    NewGame();
    EXPECT_TRUE(Barn().AddItems(Wheat, 51, true));
    EXPECT_FALSE(Barn().AddItems(Wheat, 1, true));
    Play("until window 3310; until text \"90\"; wait 0.5; set level 4");
    Play("until not window 3310 within 0.2; expect diamonds = 100");
    EXPECT_EQ(Barn().GetBarnCapacity(), 90);

    // An offer of the step after it stays.
    EXPECT_TRUE(Barn().AddItems(Wheat, 30, true));
    // 60 + 30 fills the new room of 90 exactly, so one more piece brings the offer of 120.
    EXPECT_FALSE(Barn().AddItems(Wheat, 1, true));
    Play("until window 3310; until text \"120\"; set level 5; wait 0.5; expect window 3310");
}

TEST_F(BarnTest, AnAdvertisementDoublesASaleAndDecliningItStillSells) {
    StartWithAds();
    const std::string sell = "tap Item_0; wait 0.4; tap Sell; until window 3805; wait 0.4; ";
    Play("window 3309; " + sell + "tap AdsWindow/CloseBtn; expect coins = 1018");
    Play(sell + "tap AdsWindow/OkBtn; expect coins = 1018; include steps/watch-ad.play; until coins = 1036");
}

TEST_F(BarnTest, EachTapInTheBarnClicksOnce) {
    Play("include steps/outdoors.play; window 3309; wait 0.5");
    // The order matters: a stack must be picked before its amount can change, and More followed by
    // Less still leaves a sale worth 18.
    for (const char* tap : {"Item_0", "More", "Less", "Sell"}) {
        EXPECT_EQ(Plays(2001, [&] { Play(Format("tap {}; wait 0.2", tap)); }), 1) << tap;
    }
    Play("expect coins = 1018");
}

TEST_F(BarnTest, AStealNoticeNamesItsGoods) {
    NewGame();
    const auto goods = [](Cmd::FriendMsgType type, const char* details) {
        // The lookup yields null for an unknown id, another message type or broken JSON; 0 stands
        // for that here.
        const BarnItemsTable* row = BarnManager::GetItemTable({.type = type, .jsonExtend = details});
        return row ? row->ID : 0;
    };
    EXPECT_EQ(goods(Cmd::FriendMsgType::F_FARM, R"({"build_id":994002})"), Corn);
    EXPECT_EQ(goods(Cmd::FriendMsgType::F_PASTURE, R"({"build_id":9317102})"), Milk);
    EXPECT_EQ(goods(Cmd::FriendMsgType::F_FARM, R"({"build_id":5})"), 0);
    EXPECT_EQ(goods(Cmd::FriendMsgType::F_EGG, R"({"build_id":994002})"), 0);
    EXPECT_EQ(goods(Cmd::FriendMsgType::F_FARM, "{"), 0);
}

}  // namespace
}  // namespace tuvo

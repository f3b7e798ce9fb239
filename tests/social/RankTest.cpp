/*
 * Plays the ranking window of the running game against a made-up answer to sort_home. Each test
 * starts the game, fills a RankMainInfo and hands it to Prepare before the tap on TopBtn opens the
 * window. Played steps then switch tabs, while Row and SpriteOf look at the window's objects
 * directly for sprites, texts and positions that the tests compare in code.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/messages/Ranks.h"
#include "net/messages/Social.h"
#include "social/SocialFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

using Cmd::RankType;

// Ids count up from 501 while values count down from 99, so three rows are 501 to 503 with 99, 98
// and 97.
Cmd::RankInfo Ranking(RankType type, int rows) {
    Cmd::RankInfo ranking;
    ranking.type = type;
    for (int i = 1; i <= rows; ++i) {
        Cmd::RankUserInfo row;
        row.id = 500 + i;
        row.name = "玩家" + std::to_string(i);
        row.value = std::to_string(100 - i);
        ranking.lists.push_back(row);
    }
    return ranking;
}

class RankTest : public SocialFixture {
protected:
    // The ranking window must be open, since the row is searched in it at each call.
    static Ref<SceneObject> Row(const std::string& name) {
        return WindowManager::GetWindow(WindowType::RankWin)->Object().FindDescendant(name);
    }
    static std::string SpriteOf(const std::string& row) {
        return Row(row)->FindDescendant("RankingIcon")->Get<Sprite>()->SpriteName();
    }
};

TEST_F(RankTest, TheTabsShowPlacesMedalsAndTheOwnLineAndARowLeadsToThatHome) {
    Start();
    Cmd::RankMainInfo ranks;
    ranks.flowerRankInfo = Ranking(RankType::RANK_FLOWER, 11);
    ranks.flowerRankInfo->lists[4].name = "";
    ranks.flowerRankInfo->lists[5].value = "很多";
    // A list sent in the wrong slot is no list.
    ranks.eggRankInfo = Ranking(RankType::RANK_LEVEL, 3);
    ranks.myEggRank = 0;
    ranks.fansRankInfo = Ranking(RankType::RANK_FANS, 2);
    ranks.myFansRank = 2;
    // Agrees with the second fans row, whose value is 100 - 2 = 98.
    ranks.myFansNum = 98;
    Prepare("sort_home", Cmd::ReturnRankMainInfo{Cmd::Status::SUCCESS, {}, ranks});
    Play("tap TopBtn; until window 3102 within 5; wait 0.5");

    // Flowers first: medals for the first three, numbers after, and no own place.
    Play("expect visible Tip; expect visible Item_02/RankingIcon; expect not visible Item_02/RankingNum");
    Play("expect visible Item_03/RankingNum; expect not visible Item_03/RankingIcon");
    EXPECT_EQ(SpriteOf("Item_00"), "icon_dj04");
    EXPECT_EQ(SpriteOf("Item_02"), "icon_dj06");
    Play("expect text \"小河马\"; expect visible MyselfNoRankNum; expect not visible MyselfRankNum");
    Play("expect not visible MyCount");
    // The eleventh row comes after the tenth, and a count that is no number shows 0.
    EXPECT_LT(Row("Item_10")->Position().y, Row("Item_09")->Position().y);
    EXPECT_EQ(Row("Item_05")->FindDescendant("FlowerNum")->Get<Label>()->Text(), "0");

    Play("tap ToggleEgg; wait 0.3; expect visible NoInfo; expect not visible Info");
    Play("tap ToggleFollow; wait 0.3; expect not visible Tip; expect visible MyselfRankNum; expect text \"98\"");
    // The eleven flowers used Item_02, but two fans need only Item_00 and Item_01, so it must be
    // hidden again.
    Play("expect not visible Item_02");

    // Opened again, it shows the fans.
    Play("tap RankWindow/CloseBtn; wait 0.3; tap TopBtn; until window 3102 within 5; wait 0.5");
    Play("expect not visible Tip; expect visible Item_01");
    Sent<Cmd::GetVisitUserInfo>("pet_visit");
    Play("tap Item_01; wait 0.5; expect not window 3102; wait 1.5");
    const auto asked = Sent<Cmd::GetVisitUserInfo>("pet_visit");
    ASSERT_EQ(asked.size(), 1u);
    // Row names count from 0 and ids from 501, so Item_01 is the second fan, 500 + 2.
    EXPECT_EQ(asked[0].visitId, 502);
}

TEST_F(RankTest, AListShownAfterAShorterOneKeepsItsPlacesInOrder) {
    Start();
    Cmd::RankMainInfo ranks;
    // With one flower row and seven fans, Item_01 to Item_06 are first needed on the fans tab.
    ranks.flowerRankInfo = Ranking(RankType::RANK_FLOWER, 1);
    ranks.fansRankInfo = Ranking(RankType::RANK_FANS, 7);
    Prepare("sort_home", Cmd::ReturnRankMainInfo{Cmd::Status::SUCCESS, {}, ranks});
    Play("tap TopBtn; until window 3102 within 5; wait 0.5");
    // Each tab takes back the rows of the one before; their first use must not set the order.
    Play("tap ToggleFollow; wait 0.3; tap ToggleFlower; wait 0.3; tap ToggleFollow; wait 0.3");
    // Each row must lie strictly below the one before, so two rows at the same height fail too.
    for (int i = 1; i < 7; ++i) {
        EXPECT_LT(Row(Format("Item_0{}", i))->Position().y, Row(Format("Item_0{}", i - 1))->Position().y) << i;
    }
}

}  // namespace
}  // namespace tuvo

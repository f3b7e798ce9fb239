
#include <cstdlib>

#include "core/UserManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/rooms/RoomItemManager.h"
#include "decor/rooms/RoomSlotControllers.h"
#include "driver/TemporaryFolder.h"
#include "farm/barn/BarnManager.h"
#include "minigames/fruit/ThrowFruitManager.h"
#include "net/services/UserService.h"
#include "net/services/social/FriendMsgService.h"
#include "net/services/social/RankService.h"
#include "net/services/social/VisitService.h"
#include "onlinefarm/OnlineFarmFixture.h"
#include "social/FriendControl.h"
#include "social/FriendMsgController.h"
#include "social/VisitController.h"
#include "support/OneServer.h"

// Two players, each with a game of their own in a process and data folder of its own, meet on one tuvo-server: they
// find and follow each other, visit each other's furnished rooms with eggs and flowers, rob each other's outdoor
// world and online farm, challenge each other at the fruit game, and each one's notices, farm messages and ranks
// show what the other did. Every step between them is a touch where a player would tap.
namespace tuvo {
namespace {

constexpr const char* StepVariable = "TUVO_TWO_PLAYERS_STEP";
constexpr const char* ServerVariable = "TUVO_TWO_PLAYERS_SERVER";
constexpr const char* FolderVariable = "TUVO_TWO_PLAYERS_FOLDER";
constexpr int Ann = 1000000031;
constexpr int Bo = 1000000032;
constexpr int StarRug = 9213303;
constexpr int WheatSheaf = 994101;

class TwoPlayersTest : public OnlineFarmFixture {
protected:
    static std::string NameOf(int player) { return player == Ann ? "安安" : "波波"; }

    // Each game keeps its folder from one of its steps to the next.
    void Begin(int me, bool first) {
        Options.Host.ServerUrl = std::getenv(ServerVariable);
        Options.Host.DataFolder = std::filesystem::path(std::getenv(FolderVariable)) / std::to_string(me);
        if (first) {
            Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
            Main::Instance->UserManager->SetUserId(std::to_string(me));
            // The pet's name is the one the other player will read.
            Play("tap LevelBannerRef; until window 3012; tap InputRef; type backspace 12");
            Play(Format("type \"{0}\"; type enter; until pref UserManager.UserName = \"{0}\"", NameOf(me)));
            Play("tap SettingWin/CloseBtn; until not window 3012");
        } else {
            Play("include steps/quiet-world.play; until state Terrace; wait 1");
        }
        ASSERT_EQ(Main::Instance->UserManager->GetUserId(), std::to_string(me));
    }

    // What the other player will find: a rug in the rooms, ripe wheat outdoors and on the online farm.
    void MakeAHome() {
        Play("until touchable PetBtn; tap PetBtn; until state Pet; until not window StateLoadWindow; wait 1");
        // Notices that wait for a new player open the friends window on the way out.
        Play("if window 3601 then tap FriendMainWindow/CloseBtn");
        // Wheat, watered and ripened at once for diamonds: the servers' clocks see no time pass in a fast run.
        Play("pan field_1; tap field_1; until touchable Seed_994001/Buy; wait 0.5; tap Seed_994001/Buy");
        Play("tap SeedShopWindow/CloseBtn; until visible field_1/icon_water; pan field_1; tap field_1; wait 2");
        Play("tap field_1; until window 3502; tap FarmBtnBuySpeedUp; expect visible field_1/wheat_ripe");
        // Going home stores the world on the server.
        Play("tap ReturnContainer; until state Terrace within 10; until not window StateLoadWindow; wait 1");
        AddOnManager& addOns = *Main::Instance->AddOnManager;
        addOns.BuyAddOn(addOns.GetAddOn(StarRug), true);
        addOns.EnableAddOn(addOns.GetAddOn(StarRug), true);
        Play("set level 3; set coins 100; wait 0.5");
        Main::Instance->GameNetwork->UserService->UploadUserInfo();
        Play("wait 1");
        Enter();
        Sow(0, Wheat, 45);
        // The way in backs the farm up to the server.
        Play("tap CloseBtn; until state Terrace within 5; wait 1");
        Enter();
        Play("tap CloseBtn; until state Terrace within 5; wait 1");
    }

    // From a visited terrace: the friends window, a search by id, and the follow.
    void FindAndFollow(int other) {
        Play("tap VisitBtnRef; until state VisitTerraceState within 10; until not window StateLoadWindow; wait 1");
        Play("tap RightContainer/FriendBtn; until window 3601 within 5; tap AddFriendButton; until window 3604");
        Play(Format("tap Input; type \"{}\"; tap LookUpBtn; until visible AddAddBtn within 5; tap AddAddBtn", other));
        Play("until text \"添加好友成功\" within 5; tap FindFriendWindow/CloseBtn; wait 0.5");
        ASSERT_TRUE(FriendControl::Instance().IsFriend(other));
    }

    // To the friend's terrace from their row in the friends window, an egg and a flower, and home again.
    void VisitAndGive(int other) {
        const auto& friends = FriendControl::Instance().FriendInfo;
        const auto row = std::ranges::find(friends, other, &FriendBaseData::ID) - friends.begin();
        ASSERT_LT(row, 7);
        Play(Format("while not touchable FriendInfoGo/{0} then scroll FriendScrllView -2; wait 0.3", row));
        Play(Format("tap FriendInfoGo/{}", row));
        Play("until not window StateLoadWindow within 10; wait 1; expect state VisitTerraceState");
        ASSERT_EQ(Main::Instance->VisitController->UserInfo->id, other);
        Play(Format("expect text \"{}\"", NameOf(other)));
        const auto& room = CommonRoomSlotController::CurrentSlotController;
        EXPECT_TRUE(room && room->GetGameObjectByRoomItem(Main::Instance->RoomItemManager->FindItem(StarRug)));
        Play("tap SelfEggBtn; wait 1; tap SelfFlowerBtn; wait 2");
        EXPECT_EQ(Main::Instance->GameNetwork->VisitService->SendEggs, 0);
        EXPECT_EQ(Main::Instance->GameNetwork->VisitService->SendFlowers, 0);
        Play("tap VisitWindow/ReturnBtn; until state Terrace within 10; until not window StateLoadWindow; wait 1");
    }

    // In the friend's outdoor world the wheat is taken, and leaving tells the server.
    void RobTheWorld(int other) {
        GoOutdoors();
        Play("if window 3601 then tap FriendMainWindow/CloseBtn");
        VisitTheWorldOf(other);
        Play("wait 1; pan field_1; until visible field_1/wheat_ripe within 5");
        const int sheaves = Main::Instance->BarnManager->GetCount(WheatSheaf);
        Play("tap field_1; wait 1");
        Play(Format("expect barn {} > {}", WheatSheaf, sheaves));
        Play("tap VisitPetWindow/ReturnBtn; until state PetState within 10; until not window StateLoadWindow; wait 1");
        Play("tap ReturnContainer; until state Terrace within 10; until not window StateLoadWindow; wait 1");
    }

    // The visit button of the online farm brings any neighbour; the friend comes up sooner or later, as above.
    void RobTheFarm(int other) {
        Enter();
        // Taking wears the pet out; this one has had its sleep.
        Play("set sleep 100");
        for (int tries = 0; tries < 100 && !(Service().VisitUser && Service().VisitUser->visitId == other); ++tries) {
            Play("tap VisitBtn; wait 1.5");
        }
        ASSERT_TRUE(Service().VisitUser && Service().VisitUser->visitId == other);
        Play(Format("tap {0}; wait 0.3; expect text \"嘿嘿嘿\"; wait 1.5", At(0)));
        Play("tap CloseBtn; wait 1; tap CloseBtn; until state Terrace within 5; wait 1");
    }

    // One round of the fruit game: smash a fruit, let the rest fall, and the result comes.
    void PlayFruit() {
        Play("until window 3900 within 5; until visible FruitItemPref within 8; wait 0.7; tap FruitItemPref");
        Play("until window 3903 within 90; wait 1");
    }

    void ChallengeAtFruit(int other) {
        // The challenges that came for the player wait behind the button; a round of their own starts past them.
        Play("tap FruitBtn; wait 0.5; if window 3901 then tap StartBtn");
        PlayFruit();
        Play("tap ChallengeBtnObj; until window 3902 within 5; wait 0.5");
        const int row = PickerRow(other);
        Play(Format("while not touchable {0}/ChallengeBtn then scroll List -2; wait 0.3", row));
        Play(Format("tap {}/ChallengeBtn; expect text \"已挑战\"", row));
        Play("tap AllBtn; until not window 3902; tap GameDoneWindow/CloseBtn; until not window 3903");
    }

    static int PickerRow(int other) {
        // The picker shows the friends by their best fruit score; the row is named by its place.
        std::vector<FriendBaseData> friends = FriendControl::Instance().FriendInfo;
        std::ranges::stable_sort(friends, std::greater{}, &FriendBaseData::FruitScore);
        return static_cast<int>(std::ranges::find(friends, other, &FriendBaseData::ID) - friends.begin());
    }

    // The challenge waits behind the fruit button; answering it plays a round against the challenger's score, and
    // the result shows both players.
    void AnswerTheChallenge(int from) {
        // Built-in friends challenge too; the rows are in the order the challenges came.
        const auto& challenges = Main::Instance->FriendMsgController->GetChallengeMsgs();
        const auto row = std::ranges::find(challenges, from, [](const auto& msg) { return msg->visitId; });
        ASSERT_NE(row, challenges.end());
        Play("tap FruitBtn; until window 3901 within 5; wait 0.5");
        Play(Format("tap ChallengeBtn[{}]", row - challenges.begin() + 1));
        PlayFruit();
        // Each row carries the name the other player knows.
        Play(Format("expect visible MyInfo; expect visible FriendInfo; expect text \"{}\"", NameOf(from)));
        Play(Format("expect text \"{}\"", NameOf(from == Ann ? Bo : Ann)));
        Play("tap GameDoneWindow/CloseBtn; until not window 3903; wait 1");
    }

    // The challenger's fruit button first shows how the friend did.
    void SeeTheResult(int from) {
        ASSERT_EQ(Noticed(from, Cmd::FriendMsgType::F_RESULT), 1);
        const auto& result = Main::Instance->FriendMsgController->GetResultMsgs().front();
        const auto [mine, theirs] = ThrowFruitManager::ResultScores(result->jsonExtend);
        EXPECT_GT(mine, 0);
        EXPECT_GT(theirs, 0);
        Play(Format("tap FruitBtn; until window 3904 within 5; wait 0.5; expect text \"{}:{}，\"", mine, theirs));
        Play(Format("expect text \"{}\"", NameOf(from)));
        Play(mine >= theirs ? "expect text \"挑战成功！\"" : "expect text \"挑战失败！\"");
    }

    // The game asks at most every few seconds of the server's clock, which a fast run does not see pass.
    void WaitForNotices() {
        Main::Instance->GameNetwork->FriendMsgService->RequestMsg(false, false);
        Play("wait 2");
    }

    static int Noticed(int from, Cmd::FriendMsgType type) {
        const FriendMsgController& notices = *Main::Instance->FriendMsgController;
        int count = 0;
        for (const auto* list :
             {&notices.GetMsgList(), &notices.GetFollowMsgs(), &notices.GetChallengeMsgs(), &notices.GetResultMsgs()}) {
            for (const auto& msg : *list) count += msg->visitId == from && msg->type == type;
        }
        return count;
    }

    // The friends window's notices: the other one's egg, flower and theft, in their own words.
    void ReadNotices(int from) {
        using enum Cmd::FriendMsgType;
        WaitForNotices();
        EXPECT_EQ(Noticed(from, F_EGG), 1);
        EXPECT_EQ(Noticed(from, F_FLOWER), 1);
        EXPECT_EQ(Noticed(from, F_FARM), 1);
        EXPECT_EQ(Noticed(from, F_FOLLOW), 1);
        Play("window 3601 3; wait 1; expect text \"给你扔了1个\"; expect text \"给你献上了\"");
        Play(Format("expect text \"【{}】在\"; expect text \"悄悄拿走了1个\"", NameOf(from)));
        // The new follower waits behind the bar; once seen, the list is done with.
        Play(Format("tap FoloowGo; until window 3603; wait 0.5; expect text \"{}\"", NameOf(from)));
        Play("tap FollowWindow/CloseBtn; until not window 3603; wait 0.5");
        EXPECT_EQ(Noticed(from, F_FOLLOW), 0);
        Play("tap FriendMainWindow/CloseBtn; wait 0.5");
    }

    // The farm's message board tells of the theft.
    void ReadFarmMessages(int from) {
        Enter();
        Play("wait 2; expect visible MsgGlow; tap MsgBtn; until window 3011; wait 0.5");
        Play(Format("expect text \"{}\"; expect text \"悄悄拿走了你的果实!\"", NameOf(from)));
        Play("until touchable Dialog/CloseBtn; tap Dialog/CloseBtn; wait 0.5");
        Play("tap CloseBtn; until state Terrace within 5; wait 1");
    }

    // The other player's egg and follow put this one on the egg list, with one egg, and on the fans list.
    void ReadRanks(int me) {
        Play("tap TopBtn; until window 3102 within 5; tap ToggleEgg; wait 0.5");
        const RankService& ranks = *Main::Instance->GameNetwork->RankService;
        const auto listed = [me](const auto& rows) {
            return std::ranges::any_of(rows, [me](const auto& row) { return row.id == me; });
        };
        EXPECT_TRUE(listed(ranks.GetEggRankInfo()));
        EXPECT_EQ(ranks.GetMyEggCount(), 1);
        Play(
            Format("expect text \"{}\"; expect visible MyselfRankNum; expect not visible MyselfNoRankNum", NameOf(me)));
        Play("tap ToggleFollow; wait 0.5");
        EXPECT_TRUE(listed(ranks.GetFansRankInfo()));
        Play("expect visible MyselfRankNum; tap RankWindow/CloseBtn; wait 0.5");
    }
};

TEST_F(TwoPlayersTest, OneGame) {
    const char* step = std::getenv(StepVariable);
    if (!step) GTEST_SKIP() << "one of the games of TwoPlayers.MeetOnOneServer";
    switch (std::stoi(step)) {
        case 1:
            Begin(Ann, true);
            MakeAHome();
            break;
        case 2:
            Begin(Bo, true);
            MakeAHome();
            FindAndFollow(Ann);
            VisitAndGive(Ann);
            RobTheWorld(Ann);
            RobTheFarm(Ann);
            ChallengeAtFruit(Ann);
            break;
        case 3:
            Begin(Ann, false);
            ReadNotices(Bo);
            ReadFarmMessages(Bo);
            ReadRanks(Ann);
            AnswerTheChallenge(Bo);
            FindAndFollow(Bo);
            VisitAndGive(Bo);
            RobTheWorld(Bo);
            RobTheFarm(Bo);
            break;
        case 4:
            Begin(Bo, false);
            ReadNotices(Ann);
            ReadFarmMessages(Ann);
            ReadRanks(Bo);
            SeeTheResult(Ann);
            break;
    }
}

TEST(TwoPlayers, MeetOnOneServer) {
    PlayStepsOnOneServer("TwoPlayersTest.OneGame", 4, StepVariable, ServerVariable, FolderVariable);
}

}  // namespace
}  // namespace tuvo

#include "core/GameAction.h"
#include "core/GameStateManager.h"
#include "core/UserManager.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/ScrollView.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/HttpProc.h"
#include "net/ServiceTime.h"
#include "net/services/social/FriendMsgService.h"
#include "social/FriendControl.h"
#include "social/FriendMsgController.h"
#include "social/FriendWindows.h"
#include "social/SocialFixture.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

using Cmd::FriendMsgType;
using Cmd::Status;

Cmd::FriendInfo Player(int id, const char* exp, std::string score = "") {
    Cmd::FriendInfo info;
    info.id = id;
    info.name = "玩家" + std::to_string(id);
    info.exp = exp;
    info.game_score = std::move(score);
    return info;
}

Cmd::FriendMessage Notice(FriendMsgType type, int from, std::string time = "0") {
    Cmd::FriendMessage msg;
    msg.type = type;
    msg.visitId = from;
    msg.name = "玩家" + std::to_string(from);
    msg.time = std::move(time);
    return msg;
}

// A page of `count` fans of `total`, with ids from `first` on.
Cmd::ReturnFansList FansPage(int number, int total, int first, int count) {
    Cmd::ReturnFansList reply{Status::MESSAGE};
    reply.page = number;
    reply.total = total;
    for (int id = first; id < first + count; ++id) reply.friendInfo.push_back(Player(id, "0"));
    return reply;
}

std::vector<int> Ids(const std::vector<FriendBaseData>& list) {
    std::vector<int> ids;
    for (const FriendBaseData& data : list) ids.push_back(data.ID);
    return ids;
}

class FriendsTest : public SocialFixture {
protected:
    static FriendControl& Friends() { return FriendControl::Instance(); }
    static FriendMsgController& Notices() { return *Main::Instance->FriendMsgController; }
};

TEST_F(FriendsTest, TheFriendListIsRankedByExperienceAndReadsScoresAndNumbers) {
    Start();
    Friends().InitData(
        {Player(1, "9"), Player(2, "10"), Player(3, "abc"), Player(4, "nan"),
         Player(5, "12", R"({"list":[{"type":2,"score":7},{"type":1,"score":35},{"type":1,"score":50}]})"),
         Player(6, "1e400", "not json")},
        4, 5, 6, 0);
    EXPECT_THAT(Ids(Friends().FriendInfo).front(), 5);
    EXPECT_THAT(Ids(Friends().FriendInfo), testing::ElementsAre(5, 2, 1, testing::_, testing::_, testing::_));
    for (std::size_t i = 0; i < Friends().FriendInfo.size(); ++i)
        EXPECT_EQ(Friends().FriendInfo[i].Ranking, int(i) + 1);
    EXPECT_EQ(Friends().FriendInfo[0].FruitScore(), 35);
    // Unreadable, infinite and not-a-number experience all count as none.
    for (std::size_t i = 3; i < 6; ++i) EXPECT_EQ(Friends().FriendInfo[i].Exp, 0) << Friends().FriendInfo[i].ID;
    EXPECT_FALSE(Friends().FriendInfo[5].GameScore);
    EXPECT_EQ(std::tuple(Friends().MyEggNum(), Friends().MyFlowerNum(), Friends().MyFansNum()), std::tuple(4, 5, 6));

    Friends().InitData({}, 0, 0, 0, 0);
    EXPECT_FALSE(Friends().IsFriend(5));
}

TEST_F(FriendsTest, FansComePageByPageAndNeverOfferADelete) {
    Start();
    Friends().InitFansInfo(FansPage(1, 45, 100, 20));
    EXPECT_TRUE(std::ranges::all_of(Friends().FansInfo, &FriendBaseData::IsNpc));
    Friends().RequestNextPageFans();
    Friends().RequestNextPageFans();
    auto asked = Sent<Cmd::GetFansList>("get_fans_list");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::tuple(asked[0].page, asked[0].offset), std::tuple(2, 119));

    Friends().InitFansInfo(FansPage(3, 45, 140, 5));
    Friends().RequestNextPageFans();
    EXPECT_TRUE(Sent<Cmd::GetFansList>("get_fans_list").empty());
    Friends().InitFansInfo(FansPage(1, 20, 1, 20));
    EXPECT_EQ(Friends().FansInfo.size(), 20u);
    Friends().RequestNextPageFans();
    EXPECT_TRUE(Sent<Cmd::GetFansList>("get_fans_list").empty());
}

// A page that did not come is asked for again when the last loaded fan comes back into view: the list stopped at the
// first page for good, with the server back.
TEST_F(FriendsTest, AFansPageThatDidNotComeIsAskedForAgain) {
    Start();
    Friends().InitFansInfo(FansPage(1, 40, 100, 20));
    for (const bool garbled : {false, true}) {
        if (garbled)
            Prepare("get_fans_list", std::string("\xff\xff"));
        else
            Fail("get_fans_list");
        Play("window 3601 2; wait 0.5; scroll FansScrllView -60; wait 1");
        EXPECT_EQ(Sent<Cmd::GetFansList>("get_fans_list").size(), 1u);
        Play("tap FriendMainWindow/CloseBtn; wait 0.5");
    }
    Prepare("get_fans_list", FansPage(2, 40, 120, 20));
    Play("window 3601 2; wait 0.5; scroll FansScrllView -60; wait 1; scroll FansScrllView -60; wait 1");
    EXPECT_EQ(Friends().FansInfo.size(), 40u);
    Play("expect text \"玩家139\"");
}

TEST_F(FriendsTest, FollowsListEachUserOnceAndAFailedFollowAllLeavesNothingBehind) {
    Start();
    Friends().InitData({Player(7, "5")}, 0, 0, 0, 0);
    Notices().DealMsg(
        {Notice(FriendMsgType::F_FOLLOW, 7), Notice(FriendMsgType::F_FOLLOW, 8), Notice(FriendMsgType::F_FOLLOW, 8)});

    // A follow-all that the server refuses...
    Prepare("super_follow_friend ", Cmd::Default_out{Status::FAILURE, "不行"});
    Friends().RequestAddAllFollow();
    EXPECT_THAT(Sent<Cmd::FollowFriends>("super_follow_friend ").at(0).id, testing::ElementsAre(7, 8));
    Play("wait 0.5; tap \"确定\"");
    // ... is not carried on by the next single follow.
    Prepare("follow_friend", Cmd::Default_out{Status::SUCCESS});
    Friends().RequetAddFriend(Player(9, "1"));
    Play("wait 0.5; expect text \"添加好友成功\"; wait 1; expect not window 3605");
    EXPECT_THAT(Ids(Friends().FriendInfo), testing::UnorderedElementsAre(7, 9));
    EXPECT_EQ(Notices().GetFollowMsgs().size(), 3u);

    // Following back someone who is a friend already lists them once.
    Friends().RequetAddFollow(Notices().GetFollowMsgs().front());
    Wait(0.5);
    EXPECT_THAT(Ids(Friends().FriendInfo), testing::UnorderedElementsAre(7, 9));
    EXPECT_EQ(Notices().GetFollowMsgs().size(), 2u);

    Prepare("super_follow_friend ", Cmd::Default_out{Status::SUCCESS});
    Friends().RequestAddAllFollow();
    Wait(0.5);
    EXPECT_THAT(Ids(Friends().FriendInfo), testing::UnorderedElementsAre(7, 8, 9));
    EXPECT_TRUE(Notices().GetFollowMsgs().empty());
}

TEST_F(FriendsTest, NoticesAreSortedCappedStoredAndRemovedTogether) {
    Start();
    std::vector<bool> dots;
    Main::Instance->EventBus->AddListener(EventId::FRIEND_RECEIVE_MSG,
                                          [&](const Value& v) { dots.push_back(v.As<bool>()); });
    Cmd::FriendMessage rejected = Notice(FriendMsgType::F_PASTURE, 3);
    rejected.jsonExtend = R"({"land_id":5,"build_id":9317105,"plant_time":"12"})";
    Cmd::FriendMessage unreadable = Notice(FriendMsgType::F_FARM, 3);
    unreadable.jsonExtend = R"({"land_id":1,"build_id":994001,"plant_time":"soon"})";
    Notices().DealMsg({rejected, unreadable});
    EXPECT_THAT(dots, testing::ElementsAre(true));
    EXPECT_TRUE(Notices().GetMsgList().empty());

    std::vector<Cmd::FriendMessage> batch;
    for (int i = 0; i < 52; ++i) batch.push_back(Notice(FriendMsgType::F_FOLLOW, 100 + i));
    for (int i = 0; i < 22; ++i) batch.push_back(Notice(FriendMsgType::F_CHALLENGE, 200 + i));
    batch.push_back(Notice(FriendMsgType::F_EGG, 1));
    batch.push_back(Notice(FriendMsgType::F_RESULT, 2));
    batch.push_back(Notice(FriendMsgType::F_FLOWER, 3));
    Notices().DealMsg(batch);
    EXPECT_EQ(Notices().GetFollowMsgs().size(), 51u);
    EXPECT_EQ(Notices().GetFollowMsgs().front()->visitId, 101);
    EXPECT_EQ(Notices().GetChallengeMsgs().size(), 21u);

    Notices().ClearOtherMsgList();
    Notices().Init();
    EXPECT_TRUE(Notices().GetMsgList().empty());
    EXPECT_EQ(Notices().GetFollowMsgs().size(), 51u);
    EXPECT_EQ(Notices().GetResultMsgs().size(), 1u);
    EXPECT_EQ(Notices().GetChallengeMsgs().size(), 21u);

    // A second follow of the same user, later.
    Notices().DealMsg({Notice(FriendMsgType::F_FOLLOW, 100 + 30, "1")});
    Notices().RemoveFollowMsgById(130);
    Notices().Init();
    EXPECT_TRUE(std::ranges::none_of(Notices().GetFollowMsgs(), [](const auto& msg) { return msg->visitId == 130; }));
    EXPECT_EQ(Notices().GetFollowMsgs().size(), 49u);
}

TEST_F(FriendsTest, TheFriendsWindowShowsPlacesNoticesAndConfirmsADelete) {
    Start();
    const std::int64_t now = ServiceTime::CurUnixTime();
    std::vector<Cmd::FriendInfo> list;
    for (int i = 1; i <= 8; ++i) list.push_back(Player(i, std::to_string(100 - i).c_str()));
    list[0].is_npc = true;
    Friends().InitData(list, 0, 0, 3, 0);
    Play("window 3601; wait 1");
    Play(
        "expect visible FriendInfoGo/0/MedalSpr; expect visible FriendInfoGo/3/RangkingLbl; expect not visible "
        "FriendInfoGo/0/DeleteGo");
    Play("expect text \"粉丝数量：3\"; expect text \"玩家1\"");

    // Delete asks first; cancel leaves the question and the friend.
    Play(
        "tap FriendInfoGo/1/DeleteGo; wait 0.5; expect window 3602; expect text \"是否删除\"; expect text "
        "\"【玩家2】\"; tap CancelBtn; wait "
        "0.5");
    Play("expect not window 3602");
    Prepare("unfollow_friend", Cmd::Default_out{Status::SUCCESS});
    Play("tap FriendInfoGo/1/DeleteGo; wait 0.5; tap OkBtn; wait 0.8; expect text \"删除好友成功\"");
    EXPECT_FALSE(Friends().IsFriend(2));

    Cmd::FriendMessage egg = Notice(FriendMsgType::F_EGG, 3, std::to_string(now - (26 * 3600 + 5 * 60)));
    Cmd::FriendMessage stranger = Notice(FriendMsgType::F_FLOWER, 40, std::to_string(now));
    Notices().DealMsg({egg, stranger});
    Play("tap MessageTab; wait 0.5");
    Play("expect text \"【玩家3】在26小时5分钟前给你扔了1个【鸡蛋】\"; expect visible MessageInfoGo/0/VisitBtn");
    Play("expect not visible MessageInfoGo/1/VisitBtn; expect visible MessageInfoGo/1/AddBtn");
    // A notice of a kind without a text shows none, not the text of the row it reuses.
    EXPECT_EQ(MessageItemView::TextOf(Notice(static_cast<FriendMsgType>(9), 40)), "");
    Play("expect not visible EmptyMessGo; expect visible ClearBtnGo");
}

// A notice that comes while the question whether to clear the messages is up comes behind it, unseen: the answer
// clears those that were on show, and the new one stays.
TEST_F(FriendsTest, ClearingTheMessagesKeepsOneThatCameWhileTheQuestionWasUp) {
    Start();
    Notices().DealMsg({Notice(FriendMsgType::F_EGG, 3, "1")});
    Play("window 3601 3; wait 1; tap ClearBtnGo; wait 0.5; expect window 3602");
    Notices().DealMsg({Notice(FriendMsgType::F_FLOWER, 4, "2")});
    Play("wait 0.5; tap OkBtn; wait 0.5; expect text \"【玩家4】\"; expect not text \"【玩家3】\"");
    ASSERT_EQ(Notices().GetMsgList().size(), 1u);
    EXPECT_EQ(Notices().GetMsgList()[0]->visitId, 4);
    Notices().Init();
    EXPECT_EQ(Notices().GetMsgList().size(), 1u);
}

// Entries taken off the end of a list scrolled to its end, as friends unfollowed or followers followed back: the rows
// still show every entry left, from the first to the last.
TEST_F(FriendsTest, ListsThatLoseTheirLastEntriesKeepShowingTheRest) {
    Start();
    std::vector<Cmd::FriendInfo> list;
    for (int i = 1; i <= 11; ++i) list.push_back(Player(i, std::to_string(100 - i).c_str()));
    Friends().InitData(list, 0, 0, 0, 0);
    Prepare("unfollow_friend", Cmd::Default_out{Status::SUCCESS});
    Play("window 3601; wait 1; scroll FriendScrllView -30; wait 1");
    for (int last = 10; last >= 6; --last)
        Play(Format("tap FriendInfoGo/{}/DeleteGo; wait 0.5; tap OkBtn; wait 2", last));
    Play("scroll FriendScrllView 30; wait 1; expect text \"玩家1\"; expect text \"玩家4\"");
    Play("scroll FriendScrllView -30; wait 1; expect text \"玩家6\"; tap FriendMainWindow/CloseBtn; wait 0.5");

    std::vector<Cmd::FriendMessage> follows;
    for (int id = 20; id <= 30; ++id) follows.push_back(Notice(FriendMsgType::F_FOLLOW, id));
    Notices().DealMsg(follows);
    Prepare("follow_friend", Cmd::Default_out{Status::SUCCESS});
    Play("window 3603; wait 1; scroll FollowScrllView -30; wait 1");
    for (int last = 10; last >= 6; --last) Play(Format("tap FollowWindow/{}/AddBtn; wait 2", last));
    Play("scroll FollowScrllView 30; wait 1; expect text \"玩家20\"; expect text \"玩家23\"");
    Play("scroll FollowScrllView -30; wait 1; expect text \"玩家25\"");
}

// Notices that come while the messages or the followers are shown join the list there.
TEST_F(FriendsTest, NoticesThatComeWhileTheListIsShownJoinIt) {
    Start();
    const auto flowers = [](int first, int last) {
        std::vector<Cmd::FriendMessage> batch;
        for (int id = first; id <= last; ++id) batch.push_back(Notice(FriendMsgType::F_FLOWER, id));
        return batch;
    };
    Play("window 3601 3; wait 1; expect visible EmptyMessGo; expect not visible ClearBtnGo");
    Notices().DealMsg(flowers(1, 1));
    Play("wait 0.5; expect text \"【玩家1】\"; expect not visible EmptyMessGo; expect visible ClearBtnGo");

    Notices().DealMsg(flowers(2, 10));
    Play("scroll MesageScrollView -30; wait 1; expect text \"【玩家10】\"");
    Notices().DealMsg(flowers(11, 12));
    Play("wait 0.5; expect text \"【玩家10】\"; scroll MesageScrollView -30; wait 1; expect text \"【玩家12】\"");
    Play("scroll MesageScrollView 30; wait 1; expect text \"【玩家1】\"");
    Play("tap FriendMainWindow/CloseBtn; wait 0.5");

    // A follower who comes while the followers are shown is among them, not dropped unseen as the window closes.
    Notices().DealMsg({Notice(FriendMsgType::F_FOLLOW, 20)});
    Play("window 3603; wait 1; expect text \"玩家20\"");
    Notices().DealMsg({Notice(FriendMsgType::F_FOLLOW, 21)});
    Play("wait 0.5; expect text \"玩家20\"; expect text \"玩家21\"");
}

// Whole hours, then the whole minutes beyond them, each turning over at its exact second.
TEST_F(FriendsTest, ANoticeTellsTheWholeHoursAndMinutesSinceItCame) {
    Start();
    const std::int64_t now = ServiceTime::CurUnixTime();
    const struct {
        std::int64_t ago;
        const char* when;
    } cases[] = {{0, "0小时0分钟"},    {59, "0小时0分钟"},   {60, "0小时1分钟"},   {3599, "0小时59分钟"},
                 {3600, "1小时0分钟"}, {3659, "1小时0分钟"}, {3660, "1小时1分钟"}, {49 * 3600 - 1, "48小时59分钟"},
                 {-600, "0小时0分钟"}};
    for (const auto& c : cases) {
        const Cmd::FriendMessage flower = Notice(FriendMsgType::F_FLOWER, 3, std::to_string(now - c.ago));
        EXPECT_EQ(MessageItemView::TextOf(flower),
                  std::string("[7d5025]【玩家3】在") + c.when + "前给你献上了[-][f29441]【鲜花】[-]")
            << c.ago << " seconds ago";
    }
    // A time that is no number counts from the first of all days.
    EXPECT_THAT(MessageItemView::TextOf(Notice(FriendMsgType::F_EGG, 3, "soon")),
                testing::MatchesRegex(".*在[0-9]{8,}小时[0-9]+分钟前给你扔了1个.*"));
}

TEST_F(FriendsTest, TheListStaysInItsPlaceWhenTheFollowBarComesAndGoes) {
    Start();
    std::vector<Cmd::FriendInfo> list;
    for (int i = 1; i <= 8; ++i) list.push_back(Player(i, std::to_string(100 - i).c_str()));
    Friends().InitData(list, 0, 0, 0, 0);
    Notices().DealMsg({Notice(FriendMsgType::F_FOLLOW, 20)});
    Play("window 3601; wait 0.5; expect visible FoloowGo");
    const auto window = WindowManager::GetWindow(WindowType::FriendMainWindow).As<FriendMainWindow>();
    const Ref<ScrollView> scroll = window->Object().FindDescendant("FriendScrllView")->Get<ScrollView>();
    // Where the clipped view lies in the page: the panel's place, and how far it has scrolled.
    const auto viewAt = [&] { return scroll->Object().LocalPosition().y + scroll->View().ClipOffset.y; };
    EXPECT_FLOAT_EQ(viewAt(), window->PanelPos1.y);
    Notices().ClearFollowMsg();
    Play("tap FansTab; tap FriendTab; wait 0.5; expect not visible FoloowGo");
    EXPECT_FLOAT_EQ(viewAt(), window->PanelPos2.y);
    EXPECT_EQ(scroll->View().Size(), window->PanelClipSize2);
}

TEST_F(FriendsTest, TheFindWindowOffersAFollowOnlyForAStrangerAndTheFollowWindowForgetsItsNotices) {
    Start();
    Friends().InitData({Player(7, "5")}, 0, 0, 0, 0);
    const auto search = [&](Cmd::Status status, int id) {
        Cmd::FriendInfo found = Player(id, "");
        Prepare("search_friend", Cmd::ReturnFriendInfo{status, {}, found});
        Play("tap LookUpBtn; wait 0.5");
    };
    Play("window 3604; wait 0.5; expect not visible OtherPlayerGo; expect not visible NotFindGo");
    search(Status::FAILURE, 0);
    Play("expect visible NotFindGo; expect not visible OtherPlayerGo");
    // Neither the player nor a friend can be followed again; an empty experience is the first level.
    const int self = std::stoi(Main::Instance->UserManager->GetUserId());
    for (const int known : {self, 7}) {
        search(Status::SUCCESS, known);
        Play("expect visible OtherPlayerGo; expect not visible AddAddBtn; expect not visible NotFindGo");
    }
    search(Status::SUCCESS, 8);
    Play("expect visible AddAddBtn; expect text \"玩家8\"; expect text \"1级\"");
    Prepare("follow_friend", Cmd::Default_out{Status::SUCCESS});
    Play("tap AddAddBtn; wait 0.5; expect not visible AddAddBtn");
    EXPECT_TRUE(Friends().IsFriend(8));
    Play("tap FindFriendWindow/CloseBtn; wait 0.3");
    EXPECT_FALSE(Friends().FindFriendWin);

    // Three followers fill three rows; closing the window, with no one followed back, is done with them.
    Notices().DealMsg({Notice(FriendMsgType::F_FOLLOW, 20), Notice(FriendMsgType::F_FOLLOW, 21),
                       Notice(FriendMsgType::F_FOLLOW, 22)});
    Play("window 3603; wait 0.5; expect visible FollowWindow/2/AddBtn; expect not visible FollowWindow/3");
    Play("tap FollowWindow/CloseBtn; wait 0.3");
    EXPECT_TRUE(Notices().GetFollowMsgs().empty());
    Notices().Init();
    EXPECT_TRUE(Notices().GetFollowMsgs().empty());
}

// The fans may come before the friend list that the wait window is for, and must not end that wait: the player would
// walk on, and the list, come late, would send them off on a visit from wherever they had got to.
TEST_F(FriendsTest, TheFansDoNotEndTheWaitForTheFriendList) {
    Start();
    Cmd::ReturnFansList fans;
    fans.status = Status::MESSAGE;
    fans.page = 1;
    Prepare("get_fans_list", fans);
    Cmd::ReturnFriendList friends;
    friends.status = Status::MESSAGE;
    friends.friendInfo = {Player(1, "9")};
    Prepare("get_friend_list", friends);

    Hold("get_friend_list");
    Play("tap FriendBtn; wait 1; expect window 3008");
    Release();
    Play("wait 1; expect not window 3008; expect window StateLoadWindow");
}

// The list may come back in a frame whose one action has been taken: the visit it picks waits for its turn.
TEST_F(FriendsTest, AVisitPickedFromTheListInABusyFrameStillGoes) {
    Start();
    GameStateManager::Instance().FireAction(GameAction::None);
    Friends().InitData({Player(1, "9")}, 0, 0, 0, FriendControl::VisitRandom);
    Play("wait 0.5; expect window StateLoadWindow");
}

// The server's answer with a newcomer's notices is lost on its way, as when the game closed as it came: they come at
// the next ask, and once, however often the server hands them out again, also after the player has cleared them.
class LostNoticesTest : public GameFixture {
protected:
    void Ask() {
        Main::Instance->GameNetwork->FriendMsgService->RequestMsg(false, false);
        Wait(1);
    }
    static std::tuple<size_t, size_t, size_t> Counts() {
        const FriendMsgController& notices = *Main::Instance->FriendMsgController;
        return {notices.GetFollowMsgs().size(), notices.GetMsgList().size(), notices.GetChallengeMsgs().size()};
    }
};

TEST_F(LostNoticesTest, TheWelcomesNoticesWhoseAnswerWasLostComeAtTheNextAskAndOnce) {
    LoseAnswersTo("get_notify");
    Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
    Ask();
    Play("expect request get_notify");
    EXPECT_EQ(Counts(), std::tuple(0u, 0u, 0u));
    HttpLite::SetClient(HttpProc::Fetch);
    std::vector<bool> dots;
    Main::Instance->EventBus->AddListener(EventId::FRIEND_RECEIVE_MSG,
                                          [&](const Value& v) { dots.push_back(v.As<bool>()); });
    Ask();
    EXPECT_EQ(Counts(), std::tuple(1u, 1u, 1u));
    Ask();
    EXPECT_EQ(Counts(), std::tuple(1u, 1u, 1u));
    EXPECT_THAT(dots, testing::ElementsAre(true)) << "no news lights the friends button";

    Main::Instance->FriendMsgController->ClearOtherMsgList();
    Main::Instance->FriendMsgController->Init();
    Ask();
    EXPECT_EQ(Counts(), std::tuple(1u, 0u, 1u));
}

}  // namespace
}  // namespace tuvo

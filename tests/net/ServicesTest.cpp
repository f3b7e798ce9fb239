/*
 * Runs the whole game against prepared server replies and checks what the network services send,
 * store and show. A test usually calls Start, prepares replies by request path, calls a service
 * and then compares the requests sent, the game's state and the windows on screen. Sent hands out
 * the requests of a path and forgets them, so a second call sees only newer ones, and a bare call
 * serves to discard them. Hold and Release keep a reply back, for the tests about what happens
 * while a request is on its way. Game time passes through Play scripts and Wait, so the order of
 * these calls matters.
 */
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "album/travel/TravelManager.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "farm/barn/BarnManager.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "minigames/common/MiniGameManager.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/messages/Travel.h"
#include "net/services/ChannelSerivce.h"
#include "net/services/ExchangeService.h"
#include "net/services/PetService.h"
#include "net/services/UserService.h"
#include "net/services/VantrelFMService.h"
#include "net/services/pastimes/MiniGameService.h"
#include "net/services/pastimes/SmallGameService.h"
#include "net/services/pastimes/TravelService.h"
#include "net/services/social/FriendSysService.h"
#include "net/services/social/MailService.h"
#include "net/services/social/NewMailService.h"
#include "net/services/social/RankService.h"
#include "net/services/social/VisitService.h"
#include "rooms/foodshop/FoodShopData.h"
#include "social/FriendControl.h"
#include "support/PreparedReplies.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

using Cmd::Status;

// The running game, with a server that gives prepared replies and fails where it has none.
class ServicesTest : public PreparedRepliesFixture {
protected:
    // The requests made during the start are dropped, so that tests count only their own. The
    // listener is added after the game has loaded, so m_curtainsLifted counts later loads alone.
    void Start() {
        Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
        TakeRequests();
        Main::Instance->EventBus->AddListener(EventId::STATE_LOAD_DONE, [this](const Value&) { ++m_curtainsLifted; });
    }

    // Also checks that the wait window, 3008, has closed by the time the tip shows. The last pause
    // lets the tip go before the test continues.
    void DismissTip(const std::string& text = BaseService::NetworkErrorText) {
        Play(Format("wait 0.5; expect not window 3008; expect text \"{}\"; tap \"确定\"; wait 0.3", text));
    }

    static GameNetwork& Network() { return *Main::Instance->GameNetwork; }

    int m_curtainsLifted = 0;
};

TEST_F(ServicesTest, TheClockTakesOnlyWholeNumbersAndThrottlesTheNoticePoll) {
    Start();
    Network().SetServiceTime(" +2000000000 ");
    // None of these may move the clock: empty text, trailing letters, a fraction and a number too
    // large for 64 bits all leave it at the 2,000,000,000 set before.
    for (const char* text : {"", "12x", "1.5", "99999999999999999999"}) Network().SetServiceTime(text);
    EXPECT_EQ(ServiceTime::CurUnixTime(), 2'000'000'000);
    // Of 60 seconds 4.5 are gone, and the 55.5 left are given as 55.
    EXPECT_EQ(ServiceTime::MatureRemain(ServiceTime::CurTime().AddSeconds(-4.5), 60).TotalSeconds(), 55);
    // Started a day from now, as when the clock went back a day: the wait is its own length, not a day longer.
    EXPECT_EQ(ServiceTime::MatureRemain(ServiceTime::CurTime().AddSeconds(86'400), 48).TotalSeconds(), 48);
    // This overload takes the start in Unix seconds. It lies 1000 seconds back, far more than the
    // 60 of the wait, and the rest is 0 rather than negative.
    EXPECT_EQ(ServiceTime::MatureRemain(std::int64_t{1'999'999'000}, 60).Ticks, 0);

    // Five seconds after a poll is too soon and six is enough. When the clock is set back, no poll
    // goes out at once, but one does six seconds later, so the game does not fall silent until the
    // old time comes round again.
    for (const auto& [time, polls] : {std::pair{"2000000000", 1u},
                                      {"2000000005", 0u},
                                      {"1999990000", 0u},
                                      {"1999990006", 1u},
                                      {"1999990011", 0u},
                                      {"2000000006", 1u}}) {
        Network().SetServiceTime(time);
        Network().RequestMsg();
        EXPECT_EQ(Sent<Cmd::RequestFriendMsg>("get_notify").size(), polls) << time;
    }
}

TEST_F(ServicesTest, AGameWithoutTheServerInAZoneFarFromItsOffsetOf1970CountsTheServersSecondsAndDays) {
    // Kiritimati has moved across the date line since then, as summer time moves other zones by an hour.
    Play("set network off");
    TakeRequests();
    // The zone has to change before the game starts, since the creation time checked below is set
    // during the start. That is why this test does not use Start.
    setenv("TZ", "Pacific/Kiritimati", 1);
    tzset();
    Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
    EXPECT_NEAR(ServiceTime::CurUnixTime(), (Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds(), 3);
    // The creation time must fall on the same day as the service clock, which it would not for
    // part of each day if one of them counted in the local zone.
    EXPECT_EQ(Main::Instance->UserManager->GetCreateTime().Date(), ServiceTime::CurTime().Date());
    // The zone belongs to the process and would leak into the tests that follow. In this POSIX
    // notation the sign is reversed: CST-8 is eight hours ahead of UTC.
    setenv("TZ", "CST-8", 1);
    tzset();
}

TEST_F(ServicesTest, NoticesWaitOnTheServerWhileItsBackupIsOfferedToANewInstall) {
    Start();
    UserService& users = *Network().UserService;
    Network().SetServiceTime("2000000000");
    users.FirstInGame();
    Network().RequestMsg();
    EXPECT_TRUE(Sent<Cmd::RequestFriendMsg>("get_notify").empty());
    // Once the player has chosen, the world that the notices speak of is there, and they come.
    users.ForgetBackupOffer();
    // The clock has not been moved since the refused attempt, so this also shows that an attempt
    // held back by the offer does not use up the polling interval.
    Network().RequestMsg();
    EXPECT_EQ(Sent<Cmd::RequestFriendMsg>("get_notify").size(), 1u);
}

TEST_F(ServicesTest, RefusedRankingsAreLeftToTheWaitWindowAndNeedANetwork) {
    Start();
    Cmd::RankMainInfo ranks{.myEggNum = 4};
    // Both slots get a list marked RANK_FLOWER. The flower list takes it, while the egg list stays
    // empty because the kind does not match its slot.
    ranks.eggRankInfo = ranks.flowerRankInfo = Cmd::RankInfo{Cmd::RankType::RANK_FLOWER, {{1, "a"}}};
    Prepare("sort_home", Cmd::ReturnRankMainInfo{Status::FAILURE, "", ranks});
    RankService& service = *Network().RankService;
    service.SendRandData();
    // The window is still up at 4.8 seconds and gone half a second later, as DismissTip checks.
    // The refusal itself does not close it early, yet the numbers that came with it are stored.
    Play("wait 4.8; expect window 3008");
    DismissTip();
    EXPECT_EQ(service.GetMyEggCount(), 4);
    EXPECT_EQ(service.GetFlowerRankInfo().size(), 1u);
    EXPECT_TRUE(service.GetEggRankInfo().empty());

    Play("set network off");
    service.SendRandData();
    // The one request is the earlier one: without a network nothing is sent, the old count is
    // cleared and the network settings are opened instead of the wait window.
    EXPECT_EQ(Sent<Cmd::GetRankMainInfo>("sort_home").size(), 1u);
    EXPECT_EQ(service.GetMyEggCount(), 0);
    Play("expect not window 3008; expect native openNetSettings");
}

// With the real server, holding its answers.
TEST_F(ServicesTest, TheWaitWindowGivesUpOnlyTheLastRequestThatOpenedItAndItsLateReplyIsNeverHandled) {
    Play("include steps/quiet-world.play; include steps/new-game.play; wait 1; server silent");
    int follows = 0;
    Main::Instance->EventBus->AddListener(EventId::VISTI_ADD_FRIEND, [&](const Value&) { ++follows; });
    // The order matters: the ranking is asked for last, so it is the request that the wait window
    // gives up, while the follow request stays alive.
    Network().FriendSysService->RequestAddFriend(1);
    Network().RankService->SendRandData();
    Play("wait 4.8; expect window 3008");
    DismissTip();

    // Both held answers arrive now. The one to the follow request is announced once, and the late
    // ranking is dropped, so window 3102 stays closed.
    Play("server up; wait 1; expect not window 3102");
    EXPECT_EQ(follows, 1);
}

TEST_F(ServicesTest, FriendRequestsCarryTheirFieldsAndShowRefusals) {
    Start();
    std::vector<Status> announced;
    Main::Instance->EventBus->AddListener(EventId::VISTI_ADD_FRIEND,
                                          [&](const Value& status) { announced.push_back(status.As<Status>()); });
    // The space at the end is part of the path, and the reply is only found with it.
    Prepare("super_follow_friend ", Cmd::Default_out{Status::FAILURE, "关注太多"});
    Network().FriendSysService->RequestAddFriend(std::vector<FriendBaseData>{{5, "a"}, {3, "b"}});
    EXPECT_THAT(Sent<Cmd::FollowFriends>("super_follow_friend ").at(0).id, testing::ElementsAre(5, 3));
    // The server's own text is shown, with an exclamation mark added.
    DismissTip("关注太多!");
    EXPECT_THAT(announced, testing::ElementsAre(Status::FAILURE));

    // The offset of -1 goes out as 0, with page 2 and the fixed page size of 20.
    Network().FriendSysService->RequestFansInfo(2, -1);
    const auto fans = Sent<Cmd::GetFansList>("get_fans_list").at(0);
    EXPECT_EQ(std::tuple(fans.offset, fans.page, fans.page_size), std::tuple(0, 2, 20));
    // The 70 is not sent on: with 0 as the argument before it, friend_score goes out as 0.
    Network().SmallGameService->UploadResult(Cmd::MiniGameType::G_FRUIT, 50, 0, 70, false, false);
    EXPECT_EQ(Sent<Cmd::UploadGameResult>("upload_result").at(0).friend_score, 0);
    // Two challenges faster than the server answers both reach it.
    for (const int id : {7, 8}) Network().SmallGameService->GameChallenge(Cmd::MiniGameType::G_FRUIT, 24, {id});
    Wait(0.5);
    const auto challenges = Sent<Cmd::StartGameChallenge>("game_challenge");
    ASSERT_EQ(challenges.size(), 2u);
    EXPECT_THAT(challenges[1].friendIds, testing::ElementsAre(8));

    // No reply is prepared for the mail, so both calls fail. With false the failure stays silent,
    // and with true it ends in the network error tip.
    Network().NewMailService->GetMailInfo(false);
    Play("wait 0.5; expect not window 3301");
    Network().NewMailService->GetMailInfo(true);
    DismissTip();
    // None of these failures belongs to a change of scene, so none may report a finished load.
    EXPECT_EQ(m_curtainsLifted, 0);
}

TEST_F(ServicesTest, NothingLeavesTheCurtainDown) {
    Start();
    // The reply names the user but carries no world, so the visit fails with a tip; the curtain
    // must still rise, once.
    Prepare("pet_visit", Cmd::ReturnOtherInfo{Status::MESSAGE, "", Cmd::VisitUserInfo{9}});
    Network().VisitService->NewVisit(9, 0, VisitController::VType::Normal);
    DismissTip();
    EXPECT_EQ(m_curtainsLifted, 1);

    const std::string id = Main::Instance->UserManager->GetUserId();
    // Without a user id the request cannot succeed, and this path too has to end with a tip and a
    // raised curtain. The id is put back for the part that follows.
    Main::Instance->UserManager->SetUserId("");
    Network().TravelService->GetTravelData(true);
    DismissTip();
    EXPECT_EQ(m_curtainsLifted, 2);
    Main::Instance->UserManager->SetUserId(id);

    // The reply comes in a frame whose one action is taken.
    Prepare("pet_bak", Cmd::ReturnPetInfo{Status::SUCCESS, "", "2000000000"});
    // This request has no prepared reply, but its callback runs on failure as well. It takes the
    // frame's action, and the change to the Pet state must then happen in a later frame instead of
    // being lost.
    HttpLite::HttpRequest(Network().Url + "other", [](const std::string&, HttpState) {
        Main::Instance->GameStateManager->FireAction(GameAction::None);
    });
    Network().PetService->UploadPetInfo();
    Play("until state Pet within 3");
    // The time in the upload's reply sets the service clock.
    EXPECT_NEAR(ServiceTime::CurUnixTime(), 2'000'000'000, 3);
}

// What a visitor's game reads of the world: the characters as one text, the dog's time only while there is a dog,
// a pasture building by its place in the pasture, and a ride by its id alone.
class PetWorldBackupTest : public ServicesTest {
protected:
    // Clears older requests first, so that the one read is caused by this call. If no request went
    // out, or it had no world in it, at() or value() throws and the test fails.
    Cmd::PetInfo Backup() {
        TakeRequests();
        Network().PetService->UploadPetInfoExit();
        return Sent<Cmd::UploadPetInfo>("pet_bak").at(0).petInfo.value();
    }
};

TEST_F(PetWorldBackupTest, AnEmptyWorldStillNamesItsCharactersAndItsLands) {
    Start();
    const Cmd::PetInfo world = Backup();
    // Only the two fields in question are copied into a fresh PetInfo, so the bytes show which of
    // them is present: one text as field 4 with length 0, and nothing for the other. The length is
    // passed because the literal contains a zero byte.
    EXPECT_EQ(Protocol::ProtoBufSerialize(Cmd::PetInfo{.roles = world.roles, .dogTime = world.dogTime}),
              std::string("\x22\x00", 2));
    ASSERT_FALSE(world.parkInfo.empty());
    // Land without a building still carries a building record, with id 0 written out.
    EXPECT_EQ(Protocol::ProtoBufSerialize(world.parkInfo[0].build.value()), std::string("\x08\x00", 2));
}

TEST_F(PetWorldBackupTest, ABuiltWorldCarriesItsDogOnlyOnceAdopted) {
    Play("include steps/quiet-world.play; include steps/built-world.play; include steps/new-game.play");
    Play("set diamonds 60; include steps/go-outdoors.play; wait 0.6");
    EXPECT_EQ(Backup().dogTime, "");
    Play("tap DogBtnObject; wait 0.5; tap \"     50\"; until text \"接下来我来守护你的菜！\"");
    const Cmd::PetInfo world = Backup();
    EXPECT_EQ(world.roles, "905001,905201,905301,905401,905501");
    EXPECT_EQ(world.dogTime, ToText(Main::Instance->PetManager->GetDogTime()));
    ASSERT_EQ(world.pastureInfo.size(), 12u);
    // The first and the last of the twelve places: the ids run with the place, from 9317101 to
    // 9317112.
    for (const int slot : {0, 11}) {
        const Cmd::PetBuildInfo& building = world.pastureInfo[slot].build.value();
        EXPECT_EQ(std::tuple(building.id, building.plantTime), std::tuple(9317101 + slot, Cmd::Text("0")));
    }
    const Cmd::PetBuildInfo& ride = world.parkInfo.at(0).build.value();
    // Comparing the bytes with those of a record that has just the id shows that no other field
    // was set.
    EXPECT_EQ(Protocol::ProtoBufSerialize(ride), Protocol::ProtoBufSerialize(Cmd::PetBuildInfo{9317201}));
}

TEST_F(ServicesTest, AWorldWithNothingToTakeIsPassedOverAndGiftsCountAtOnce) {
    Start();
    VisitService& visits = *Network().VisitService;
    Main::Instance->VisitController->UserInfo = Cmd::VisitUserInfo{9};
    Prepare("visit_gift", Cmd::ReturnGiveGift{Status::SUCCESS, "", "", 2});
    visits.SenndGift(VisitService::Gift::Flower);
    // The counts are raised before any answer, so they are checked before Sent, which lets the
    // exchange finish. After the answer SendFlowers is back at 0.
    EXPECT_EQ(Main::Instance->VisitController->UserInfo->flowerNum, 1);
    EXPECT_EQ(visits.SendFlowers, 1);
    EXPECT_EQ(Sent<Cmd::GiveGift>("visit_gift").at(0).type, Cmd::GiftType::GIFT_FLOWER);
    EXPECT_EQ(visits.SendFlowers, 0);

    // An empty world offers nothing to take, so the visit moves on and asks for another. The same
    // reply comes each time, which makes the requests add up to three or more within the second.
    Prepare("pet_visit", Cmd::ReturnOtherInfo{Status::MESSAGE, "", Cmd::VisitUserInfo{9}, Cmd::PetInfo()});
    visits.VisitComputer();
    Wait(1);
    EXPECT_GE(Sent<Cmd::GetVisitUserInfo>("pet_visit").size(), 3u);
}

TEST_F(ServicesTest, TravelEnergyWonDuringAReportIsKept) {
    Start();
    Prepare("delivery/add_energy", Cmd::ReturnAddEnergy{Status::SUCCESS});
    Play("give 990011 2; wait 0.3; expect pref Travel.AddEnergyKey = 0");
    // The 4 are won while the report of the 3 is still on its way. The answer takes off just what
    // was reported: 3 + 4 - 3 leaves 4, where clearing the key would lose them.
    for (const int won : {3, 4}) {
        TravelManager::Instance().AddNeedAddEnergy(won);
        TravelManager::Instance().AddEnergyToService();
    }
    Play("wait 0.3; expect pref Travel.AddEnergyKey = 4");
}

// The server's word on the rewards taken may come before its answer to a claim: the reward paid is the one claimed.
TEST_F(ServicesTest, AClaimAnsweredAfterTheServerHasCountedItPaysTheRewardClaimed) {
    Start();
    TravelManager& travel = TravelManager::Instance();
    // The reward table must be loaded before the rewards can be judged. With seven photos the
    // reward at 5 can be claimed and the one at 10 cannot.
    travel.data.LoadTableData();
    const std::vector<Cmd::PhotoInfo> photos(7, Cmd::PhotoInfo{"101"});
    travel.SetDataList(photos, 220);
    ASSERT_TRUE(travel.data.CanGetReward());
    ASSERT_EQ(travel.data.NextReward(), 5);
    Prepare("delivery/reward", Cmd::Default_out{Status::SUCCESS});
    // This reply already counts reward 5 as taken, although the answer to the claim is still held
    // back.
    Prepare(
        "delivery/init_data",
        Cmd::ReturnDeliveryData{
            .status = Status::SUCCESS, .energy = 3, .total_photo_num = 220, .my_photo_info = photos, .reward_id = 5});
    Hold("delivery/reward");
    Play("expect coins = 1000");
    travel.GetReward();
    travel.GetTravelData(false);
    // The frames do not wait for the exchanges while a reply is held back.
    for (int i = 0; i < 200 && travel.data.currentReward != 5; ++i) {
        Wait(0.05);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(travel.data.currentReward, 5);
    // The album's reward bar, told of the change, moves on to the next reward meanwhile.
    EXPECT_EQ(travel.NeedNumReward(), 3);
    Release();
    // The coins rise by 500 for the reward claimed, even though the next reward has already moved
    // on to 10. Energy stays at the 3 that the server gave.
    Play("wait 0.3; until window 3804; expect text \"恭喜获得\"; expect coins = 1500");
    EXPECT_EQ(travel.Energy(), 3) << "no energy for the reward after it";
    EXPECT_EQ(travel.data.currentReward, 5);
    EXPECT_EQ(travel.data.NextReward(), 10);
}

TEST_F(ServicesTest, AMiniGameRankingUpdatesTheStoredBests) {
    Start();
    MiniGameManager& records = *Main::Instance->MiniGameManager;
    // An unranked reply keeps the place, and so does one of a place before the first.
    for (const auto& [rank, score, best, place] :
         {std::tuple{12, 300, 300, 12}, {0, 100, 300, 12}, {-5, 100, 300, 12}}) {
        Prepare("sort_mini", Cmd::ReturnRankMiniGameInfo{Status::MESSAGE, "", Cmd::RankMiniGameInfo{rank, score}});
        // The game asked for as 4 keeps its records at index 0.
        Network().MiniGameService->SendMiniGameRankData(4);
        Play("wait 0.3; expect not window 3008");
        EXPECT_EQ(records.GetTopRank(0), place);
        // The lower score of 100 in the second and third replies does not replace the stored best
        // of 300.
        EXPECT_EQ(records.GetTopScore(0), best);
    }
}

TEST_F(ServicesTest, TheNewsMailKeepsTheLatestFifty) {
    Start();
    Cmd::ReturnNewsList news{Status::MESSAGE};
    // Two rounds of 30 make 60, as news with an id seen before is not merged. The ten oldest are
    // dropped, ids 0 to 9 of the first round, so the list begins with id 10.
    for (int id = 0; id < 30; ++id) news.lists.push_back({id, Cmd::NewsType::NEWS_NOTICE});
    Prepare("home_sms", news);
    MailService& mail = *Network().MailSetvice;
    for (int round = 0; round < 2; ++round) {
        mail.FirstEnterMail();
        Wait(0.2);
    }
    EXPECT_TRUE(mail.HasNewMail);
    EXPECT_EQ(mail.MailCount(), 50);
    EXPECT_EQ(mail.MailDict().MailItemInfos.front().Id, 10);
}

TEST_F(ServicesTest, PromotionsAreAskedAboutOnceAndPayOnlyWhenConfirmed) {
    Start();
    Network().ChannelSerivce->GetDollShow();
    EXPECT_TRUE(Sent<Cmd::ChannelSend>("activity_doll").empty());
    Prepare("submit_address", Cmd::Default_out{Status::SUCCESS});
    Network().ChannelSerivce->SendAddress("名字", "123", "地址");
    // An address given without a city is sent with an empty one.
    EXPECT_EQ(Sent<Cmd::SubmitAddressInfo>("submit_address").at(0).addressInfo->city, "");
    DismissTip("信息提交成功！");

    VantrelFMService& radio = *Network().VantrelFMService;
    Prepare("download/status", Cmd::DLRecordRet{Status::MESSAGE});
    // The first call asks the server, and once that is answered the second sends nothing.
    for (const size_t sent : {1, 0}) {
        radio.GetDownloadState();
        EXPECT_EQ(Sent<Cmd::DLLog>("download/status").size(), sent);
    }
    EXPECT_FALSE(radio.IsDownloadedFM);
    // The refused report leaves the 100 diamonds as they are, and the confirmed one adds 1000.
    // Each round prepares its own reply for the same path.
    for (const auto& [status, diamonds] : {std::pair{Status::FAILURE, 100}, {Status::SUCCESS, 1100}}) {
        Prepare("download/log", Cmd::DLRecordRet{status});
        radio.UpdateDownloadState();
        Play(Format("wait 0.3; expect diamonds = {}", diamonds));
    }
}

TEST_F(ServicesTest, ARestoreUploadsOnlyTheRestoredAccount) {
    Start();
    UserService& service = *Network().UserService;
    Play("set level 4; set coins 4321; give 400101 7; give 994101 9; give 9101003 1; wait 1");
    // Discards the uploads that the changes above may have caused, so that the next one read is
    // the backup asked for here.
    Sent<Cmd::SetUserBak>("user_bak");
    service.UploadUserInfo();
    const Cmd::UserInfo backup = Sent<Cmd::SetUserBak>("user_bak").at(0).userinfo.value();

    // Makes the device differ from the backup in level, coins and items. Item 9101004 is not in
    // the backup at all, so it must be gone after the restore for the bytes to match.
    Play("set level 2; set coins 5; give 400101 1; give 994101 1; give 9101004 1; wait 1");
    Sent<Cmd::SetUserBak>("user_bak");
    service.SeriveUserInfo = backup;
    service.BackUserInfo();
    const auto uploads = Sent<Cmd::SetUserBak>("user_bak");
    // A second upload would mean that a state from the middle of the restore had been sent and
    // could overwrite the good copy.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(Protocol::ProtoBufSerialize(*uploads[0].userinfo), Protocol::ProtoBufSerialize(backup));
    Play("expect level = 4; expect coins = 4321; expect barn 994101 = 9; wait 4; expect not window 3005");
}

// A change made while the backup is on its way follows it once it is answered, and only once for many changes.
TEST_F(ServicesTest, ANameChangedWhileTheBackupIsOnItsWayReachesTheServer) {
    Start();
    UserService& service = *Network().UserService;
    Prepare("user_bak", Cmd::ReturnUserBak{.status = Status::SUCCESS, .time = "2000000000"});
    // The pause and the discarded requests settle everything before the hold, so that the upload
    // held back is the one started below.
    Play("set level 2; wait 1");
    Sent<Cmd::SetUserBak>("user_bak");
    Hold("user_bak");
    service.UploadUserInfo();
    Play("wait 0.5");
    Main::Instance->UserManager->SaveName("泡泡", true, true);
    Main::Instance->UserManager->SaveName("豆豆", true, true);
    Play("wait 0.5");
    Release();
    Play("wait 1");
    const auto uploads = Sent<Cmd::SetUserBak>("user_bak");
    // The first is the upload that was held, the second carries only the latest name: the two
    // changes are joined into one upload.
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[1].userinfo.value().name, "豆豆");
    Play("wait 1");
    EXPECT_TRUE(Sent<Cmd::SetUserBak>("user_bak").empty());
}

// A gift code typed after the wait for the one before gave up, the result of a round played, or the world left again,
// while the request before is on its way: each goes once that is answered, in turn, and only once.
TEST_F(ServicesTest, RequestsOfTheirOwnWhileTheOneBeforeIsOnItsWayFollowItInOrder) {
    // One kind of request under test: how to send the i-th, and how to reduce the requests sent to
    // short texts that show their number and order.
    struct Case {
        const char* path;
        std::function<void(int)> send;
        std::function<std::vector<std::string>()> sent;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"code_exchange",
         [](int i) { Network().ExchangeService->GetExchangeReward(Format("CODE{}", i)); },
         [this] {
             std::vector<std::string> codes;
             for (const auto& request : Sent<Cmd::ExchangeSend>("code_exchange"))
                 codes.push_back(request.code.value_or(""));
             return codes;
         },
         {"CODE1", "CODE2"}},
        {"upload_result",
         [](int i) { Network().SmallGameService->UploadResult(Cmd::MiniGameType::G_FRUIT, 100 * i, false, false); },
         [this] {
             std::vector<std::string> scores;
             for (const auto& request : Sent<Cmd::UploadGameResult>("upload_result"))
                 scores.push_back(ToText(request.my_score));
             return scores;
         },
         {"100", "200"}},
        {"pet_bak",
         [](int) { Network().PetService->UploadPetInfoExit(); },
         [this] {
             std::vector<std::string> worlds;
             for (const auto& request : Sent<Cmd::UploadPetInfo>("pet_bak"))
                 worlds.push_back(request.petInfo ? "world" : "none");
             return worlds;
         },
         {"world", "world"}},
    };
    Start();
    // The other two paths have no reply and fail. A failure counts as an answer too, so the second
    // request has to follow in the same way.
    Prepare("code_exchange", Cmd::ResultExchange{.status = Status::SUCCESS});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Hold(c.path);
        c.send(1);
        // Longer than the wait window's patience, so the first request has been given up on screen
        // while its reply is still held.
        Play("wait 6");
        c.send(2);
        Play("wait 0.5");
        Release();
        Play("wait 1");
        EXPECT_EQ(c.sent(), c.expected);
        // The check above took both requests out, so whatever is found now would be a repeat.
        Play("wait 1");
        EXPECT_TRUE(c.sent().empty());
    }
}

// A copy from an older game or a damaged one: the part that cannot be read keeps what the device has, the others come
// back, and the levels that the restored experience passes are not played again with their rewards.
TEST_F(ServicesTest, AnUnreadablePartOfTheBackupKeepsTheLocalValueAndTheRestComesBack) {
    Start();
    UserService& service = *Network().UserService;
    Play("set level 4; set coins 4321; give 400101 7; give 994101 9; wait 1");
    Sent<Cmd::SetUserBak>("user_bak");
    service.UploadUserInfo();
    const Cmd::UserInfo backup = Sent<Cmd::SetUserBak>("user_bak").at(0).userinfo.value();

    // A way to spoil one part of the backup, with the level, the stock of item 994101 and the
    // presence of shop data expected after the restore.
    struct Damage {
        const char* part;
        std::function<void(Cmd::UserInfo&)> apply;
        int level, barn;
        bool food;
    };
    for (const Damage& damage : {
             // Each row loses just its own part. Without experience the level stays at the local
             // 1, with a broken outdoor world the barn keeps its single item instead of 9, and
             // with broken food data the shop stays empty.
             Damage{"no experience", [](Cmd::UserInfo& copy) { copy.exp.reset(); }, 1, 9, true},
             Damage{"food", [](Cmd::UserInfo& copy) { copy.foodUserInfo = "{"; }, 4, 9, false},
             Damage{"outdoor world", [](Cmd::UserInfo& copy) { copy.petInfo = "{\"BarnInfo\":"; }, 4, 1, true},
         }) {
        SCOPED_TRACE(damage.part);
        // Every round starts from the same poor local state, so nothing restored by the round
        // before can pass for a result of this one.
        Play("set level 1; set coins 5; wait 1");
        FoodShopData::Instance().Load({});
        Main::Instance->BarnManager->SetFromJson({.Items = {{994101, 1}}});
        // A fresh copy for each round, so the damage does not add up.
        service.SeriveUserInfo = backup;
        damage.apply(service.SeriveUserInfo);
        service.BackUserInfo();
        // The coins come back in each case, since no damage touches them.
        Play(Format("wait 4; expect not window 3005; expect coins = 4321; expect level = {}; expect barn 994101 = {}",
                    damage.level, damage.barn));
        EXPECT_EQ(FoodShopData::Instance().Entity->Data.empty(), !damage.food);
    }
}

}  // namespace
}  // namespace tuvo

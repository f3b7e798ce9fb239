#include "core/GameStateManager.h"
#include "core/UserManager.h"
#include "decor/addons/AddOnItem.h"
#include "decor/rooms/RoomItemManager.h"
#include "decor/rooms/RoomSlotControllers.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "economy/PurchaseManager.h"
#include "engine/animation/Animator.h"
#include "engine/native/Native.h"
#include "engine/widgets/Sprite.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/HttpProc.h"
#include "net/ServiceTime.h"
#include "net/messages/Protocol.h"
#include "net/services/social/VisitService.h"
#include "pet/CharacterController.h"
#include "platform/ads/AdsManager.h"
#include "social/FriendControl.h"
#include "social/FriendMsgController.h"
#include "social/SocialFixture.h"
#include "social/VisitController.h"
#include "social/VisitRoomState.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"
#include "ui/common/StateLoadWindow.h"

namespace tuvo {
namespace {

using Cmd::Status;
using VType = VisitController::VType;

Cmd::ReturnOtherInfo Host(int id, const char* items, const char* exp = "500") {
    Cmd::VisitUserInfo host;
    host.id = id;
    host.name = "邻居" + std::to_string(id);
    host.exp = exp;
    host.eggNum = 4;
    host.flowerNum = 6;
    host.userHead = 3;
    host.itemInfo = items;
    return {Status::MESSAGE, "", host, Cmd::PetInfo()};
}

Cmd::FriendInfo Friend(int id, const char* exp) {
    Cmd::FriendInfo info;
    info.id = id;
    info.name = "好友" + std::to_string(id);
    info.exp = exp;
    info.userHead = id % 6 + 1;
    return info;
}

class VisitTest : public SocialFixture {
protected:
    static VisitController& Visits() { return *Main::Instance->VisitController; }
    static bool Shows(int roomItem) {
        const auto& room = CommonRoomSlotController::CurrentSlotController;
        return room && room->GetGameObjectByRoomItem(Main::Instance->RoomItemManager->FindItem(roomItem));
    }
    static std::string PriceIcon(const std::string& button) {
        const SceneObject& window = WindowManager::GetWindow(WindowType::VisitWin)->Object();
        const Ref<SceneObject> icon = window.FindDescendant(button)->FindDescendant("PriceIcon");
        return icon ? icon->Get<Sprite>()->SpriteName() : "";
    }
    void VisitFromTerrace(const Cmd::ReturnOtherInfo& host) {
        Prepare("pet_visit", host);
        Play("tap VisitBtnRef; until state VisitTerraceState within 5; wait 1");
    }
};

TEST_F(VisitTest, AVisitShowsTheHostsRoomsAndPetAndGivesEggs) {
    Start();
    Play("set pref VisitController.FreeEggKey 1");
    VisitFromTerrace(Host(9, R"({"Data":[902001,9101302,9213303,9213302,9246102,123]})"));
    Play(
        "expect window 3007; expect text \"邻居9\"; expect visible AddFriendBtn; expect not visible "
        "SelfFlowerBtn/GoldObject");
    EXPECT_TRUE(Shows(9213302));  // the later of two of one kind
    EXPECT_FALSE(Shows(9213303));
    EXPECT_EQ(Visits().VisitFurItem->AddOn->Id(), 902001);
    EXPECT_EQ(Visits().GetCurRole(), 902001);

    Prepare("visit_gift", Cmd::ReturnGiveGift{Status::SUCCESS, "", "", 1});
    Play("tap SelfEggBtn; wait 0.3; expect pet Visit_Eggs");
    EXPECT_EQ(Sent<Cmd::GiveGift>("visit_gift").at(0).visitId, 9);
    EXPECT_EQ(Visits().UserInfo->eggNum, 5);
    Play("expect pref VisitController.FreeEggKey = 0; expect visible SelfEggBtn/GoldObject");

    // With none left a gift costs two diamonds, and without them the shop opens instead.
    Play("set diamonds 3; tap SelfEggBtn; wait 0.5; expect diamonds = 1");
    Play("tap SelfEggBtn; wait 0.5; expect window 3002; expect diamonds = 1");
    EXPECT_EQ(Visits().UserInfo->eggNum, 6);
    Play("tap Dialog/CloseBtn; wait 0.5");

    Play(
        "tap VisitKitchenBtn; until state VisitKitchenState; wait 1; expect window 3007; expect not visible "
        "SelfFlowerBtn");
    Play("tap ReturnBtn; until state TerraceState within 5; wait 1; expect not window 3007");
    EXPECT_FALSE(Shows(9213302));
    EXPECT_FALSE(Visits().VisitFurItem);
}

TEST_F(VisitTest, TheWardrobeShopAndEditOfAVisitLeadToTheOwnAndBackToTheHosts) {
    Start();
    VisitFromTerrace(Host(9, R"({"Data":[902001,9213302]})"));
    auto& states = *Main::Instance->GameStateManager;
    states.FireAction(GameAction::OpenWardrobe);
    Play("until state WardrobeState within 5; wait 1; expect not window 3007");
    EXPECT_FALSE(Visits().VisitFurItem);
    states.FireAction(GameAction::BackButton);
    Play("until state VisitTerraceState within 5; wait 1; expect window 3007");
    EXPECT_TRUE(Shows(9213302));
    EXPECT_EQ(Visits().VisitFurItem->AddOn->Id(), 902001);

    states.FireAction(GameAction::OpenFoodShop);
    Play("until state FoodShopState within 5; wait 0.5");
    states.ChangeState(states.VisitTerraceState);
    Play("until state VisitTerraceState within 5; wait 1");
    states.FireAction(GameAction::OpenRoomEdit);
    Play("until state EditTerraceState within 5; wait 0.5");
    states.FireAction(GameAction::BackButton);
    Play("until state VisitTerraceState within 5; wait 1; expect window 3007");
    EXPECT_TRUE(Shows(9213302));
}

// The own world's upload may be answered once a visit has begun: its curtain must not stay.
TEST_F(VisitTest, TheOwnWorldsAnswerInAVisitLeadsThereAndLiftsTheCurtain) {
    Start();
    VisitFromTerrace(Host(9, R"({"Data":[902001,9213302]})"));
    StateLoadWindow::OpenWindow(false, [] {});
    Play("wait 1.2");
    Main::Instance->GameStateManager->FireAction(GameAction::MainOpenPet);
    Play("until state PetState within 5; until not window StateLoadWindow within 3; expect not window 3007");
    EXPECT_FALSE(Visits().VisitFurItem);
}

// A server that offers only worlds with nothing to take is asked a few times, and then the curtain lifts.
TEST_F(VisitTest, APetVisitThatFindsNothingToTakeGivesUp) {
    Start();
    Prepare("pet_visit", Host(9, R"({"Data":[]})"));
    StateLoadWindow::OpenWindow(true, [] { Main::Instance->GameNetwork->VisitService->NewVisit(-1, 1, VType::Pet); });
    Play("until text \"网络异常，请重试！\" within 10; until not window StateLoadWindow within 1; tap \"确定\"");
    EXPECT_LE(Sent<Cmd::GetVisitUserInfo>("pet_visit").size(), 11u);
    Play("wait 2; expect state TerraceState");
    EXPECT_TRUE(Sent<Cmd::GetVisitUserInfo>("pet_visit").empty());
}

// A row of the friends window asks for the visit and closes the window on the way: the curtain is gone once the
// player is in the host's home, or back with a tip when the server fails.
TEST_F(VisitTest, AVisitFromARowOfTheFriendsWindowEndsWithoutTheCurtain) {
    Start();
    FriendControl::Instance().InitData({Friend(21, "30"), Friend(22, "20")}, 0, 0, 0, 0);
    Cmd::FriendMessage egg;
    egg.type = Cmd::FriendMsgType::F_EGG;
    egg.visitId = 21;
    int64_t time = ServiceTime::CurUnixTime();
    for (const auto& [row, answered] : {std::pair{"FriendInfoGo/1", true},
                                        {"FriendInfoGo/1", false},
                                        {"MessageInfoGo/0/VisitBtn", true},
                                        {"MessageInfoGo/0/VisitBtn", false}}) {
        SCOPED_TRACE(testing::Message() << row << (answered ? "" : ", failed"));
        answered ? Prepare("pet_visit", Host(21, R"({"Data":[]})")) : Fail("pet_visit");
        // An egg of its own each time: the same one again would be no news.
        egg.time = std::to_string(time++);
        Main::Instance->FriendMsgController->DealMsg({egg});
        Play("window 3601; wait 1");
        if (std::string_view(row).starts_with("Message")) Play("tap MessageTab; wait 0.5");
        Play(Format("tap {}; until not window StateLoadWindow within 5; wait 0.5; expect not window 3601", row));
        if (answered) {
            Play("expect state VisitTerraceState; expect window 3007");
            Play("tap ReturnBtn; until state TerraceState within 5; until not window StateLoadWindow within 2");
        } else {
            Play("expect state TerraceState; expect text \"网络异常，请重试！\"; tap \"确定\"; wait 0.5");
        }
    }
}

TEST_F(VisitTest, AHostThatCannotBeReadLeavesTheVisitAsItWas) {
    Start();
    VisitFromTerrace(Host(9, R"({"Data":[]})"));
    Visits().VisitType = VType::Room;
    for (const char* items : {"", "{}", "[1,2]", R"({"Data":"x"})"}) {
        Prepare("pet_visit", Host(10, items));
        Play("tap ChangeBtn; wait 2; expect text \"网络异常，请重试！\"; tap \"确定\"; wait 0.5");
        EXPECT_EQ(Visits().UserInfo->id, 9) << items;
        EXPECT_EQ(Visits().VisitType, VType::Room) << items;
    }
    Play("expect state VisitTerraceState");
}

TEST_F(VisitTest, NeighboursAndTheFollowButtonFollowTheFriendList) {
    Start();
    FriendControl::Instance().InitData({Friend(21, "30"), Friend(22, "20"), Friend(23, "10")}, 0, 0, 0, 0);
    VisitFromTerrace(Host(21, R"({"Data":[]})"));
    EXPECT_FALSE(Visits().PreFriend());
    EXPECT_EQ(Visits().NextFriend()->ID, 22);
    Play("expect not visible AddFriendBtn");

    Prepare("pet_visit", Host(23, R"({"Data":[]})"));
    Play("tap NextBtn; wait 2");
    EXPECT_EQ(Sent<Cmd::GetVisitUserInfo>("pet_visit").back().visitId, 22);
    EXPECT_EQ(Visits().curFriendIndex, 2);
    EXPECT_EQ(Visits().PreFriend()->ID, 22);
    EXPECT_FALSE(Visits().NextFriend());

    // A stranger: follow them, and the button stays away for the next gift too.
    Prepare("pet_visit", Host(40, R"({"Data":[]})"));
    Play("tap ChangeBtn; wait 2; expect visible AddFriendBtn");
    EXPECT_EQ(Visits().curFriendIndex, -1);
    Prepare("follow_friend", Cmd::Default_out{Status::SUCCESS});
    Play("tap AddFriendBtn; wait 1; expect not visible AddFriendBtn");
    Prepare("visit_gift", Cmd::ReturnGiveGift{Status::SUCCESS, "", "", 2});
    Play("set pref VisitController.FreeFlowerKey 2; tap SelfFlowerBtn; wait 0.5; expect not visible AddFriendBtn");

    // Unfollowed in the friends window over the visit, a friend can be followed again once it closes.
    Prepare("pet_visit", Host(22, R"({"Data":[]})"));
    Play("tap ChangeBtn; wait 2; expect not visible AddFriendBtn");
    Cmd::ReturnFriendList friends{Status::MESSAGE};
    friends.friendInfo = {Friend(21, "30"), Friend(22, "20"), Friend(23, "10")};
    Prepare("get_friend_list", friends);
    Prepare("unfollow_friend", Cmd::Default_out{Status::SUCCESS});
    Play("tap RightContainer/FriendBtn; until window 3601 within 3; wait 1; tap FriendInfoGo/1/DeleteGo; wait 0.5");
    Play("tap OkBtn; until text \"删除好友成功\" within 3; tap FriendMainWindow/CloseBtn; until not window 3605");
    Play("expect visible AddFriendBtn");
}

// Gifts given faster than the server answers each go out in turn, to the home they were given in.
TEST_F(VisitTest, GiftsFasterThanTheServerAnswersAllReachIt) {
    Start();
    Play("set pref VisitController.FreeEggKey 3; set pref VisitController.FreeFlowerKey 3");
    VisitFromTerrace(Host(9, R"({"Data":[902001]})"));
    Prepare("visit_gift", Cmd::ReturnGiveGift{Status::SUCCESS, "", "", 1});
    VisitService& service = *Main::Instance->GameNetwork->VisitService;
    for (const auto gift : {VisitService::Gift::Egg, VisitService::Gift::Egg, VisitService::Gift::Flower}) {
        service.SenndGift(gift);
    }
    Play("wait 1");
    const std::vector<Cmd::GiveGift> sent = Sent<Cmd::GiveGift>("visit_gift");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].type, Cmd::GiftType::GIFT_EGG);
    EXPECT_EQ(sent[2].type, Cmd::GiftType::GIFT_FLOWER);
    EXPECT_EQ(sent[2].visitId, 9);

    // Given back on the way out, a gift that has not left yet never leaves.
    service.SenndGift(VisitService::Gift::Egg);
    service.SenndGift(VisitService::Gift::Egg);
    service.ReturnUnconfirmed();
    Play("wait 1");
    EXPECT_EQ(Sent<Cmd::GiveGift>("visit_gift").size(), 1u);
}

// Leaving while a gift is on its way gives back only the gifts that have not left: the one on its way is settled by
// its answer.
TEST_F(VisitTest, AGiftStillOnItsWayWhenTheVisitEndsIsNotGivenBack) {
    Start();
    UserManager& user = *Main::Instance->UserManager;
    Play("set pref VisitController.FreeEggKey 0; set pref VisitController.FreeFlowerKey 0");
    user.SetEgg(3);
    VisitFromTerrace(Host(9, R"({"Data":[902001]})"));
    Prepare("visit_gift", Cmd::ReturnGiveGift{Status::SUCCESS, "", "", 1});
    VisitService& service = *Main::Instance->GameNetwork->VisitService;
    service.SenndGift(VisitService::Gift::Egg);
    service.SenndGift(VisitService::Gift::Egg);
    service.ReturnUnconfirmed();
    EXPECT_EQ(user.GetEgg(), 2);
    Wait(0.5);
    EXPECT_EQ(user.GetEgg(), 2);
    EXPECT_EQ(service.SendEggs, 0);
    EXPECT_EQ(Sent<Cmd::GiveGift>("visit_gift").size(), 1u);
}

// The answer settles the gift that was on its way, whatever kind it names: one that named no kind, or the other, left
// the gift unconfirmed, and it went back to the stock on the way out though the host had it.
TEST_F(VisitTest, AGiftsAnswerSettlesTheGiftOnItsWayWhateverKindItNames) {
    Start();
    UserManager& user = *Main::Instance->UserManager;
    Play("set pref VisitController.FreeEggKey 0; set pref VisitController.FreeFlowerKey 0");
    user.SetEgg(3);
    user.SetFlower(3);
    VisitFromTerrace(Host(9, R"({"Data":[902001]})"));
    VisitService& service = *Main::Instance->GameNetwork->VisitService;
    Prepare("visit_gift", Cmd::ReturnGiveGift{Status::SUCCESS, "", "", 0});
    service.SenndGift(VisitService::Gift::Egg);
    Wait(0.5);
    Prepare("visit_gift", Cmd::ReturnGiveGift{Status::SUCCESS, "", "", 1});
    service.SenndGift(VisitService::Gift::Flower);
    Wait(0.5);
    EXPECT_EQ(std::pair(service.SendEggs, service.SendFlowers), std::pair(0, 0));
    service.ReturnUnconfirmed();
    EXPECT_EQ(std::pair(user.GetEgg(), user.GetFlower()), std::pair(2, 2));
}

TEST_F(VisitTest, TheBedroomShowsTheNewHostsFurAfterAnotherVisitAndIgnoresPokes) {
    Start();
    VisitFromTerrace(Host(9, R"({"Data":[902001]})"));
    Play("until pet standby_scence; tap PetBody; until pet touch_body within 0.3");
    Play("tap VisitBedroomBtn; until state VisitBedroomState; wait 1");
    // The host's pet sleeps here: a poke wakes nothing.
    Play("forget; tap PetBody; tap PetHead; wait 0.5; expect not pet touch_body; expect not pet touch_head");
    Play("expect not sound 3514");
    EXPECT_EQ(Visits().VisitFurItem->AddOn->Id(), 902001);
    Prepare("pet_visit", Host(10, R"({"Data":[901001]})"));
    Play("tap ChangeBtn; wait 2; expect state VisitBedroomState");
    EXPECT_EQ(Visits().VisitFurItem->AddOn->Id(), 901001);
}

TEST_F(VisitTest, AGiftBoxOfALuckyVisitNeedsEnergyAndShowsWhatElseItHeld) {
    Start();
    Prepare("pet_visit", Host(9, R"({"Data":[]})"));
    Play("set sleep 0; wait 0.5");
    Main::Instance->GameNetwork->VisitService->NewVisit(-1, 1, VType::Room);
    Wait(1);
    Main::Instance->GameStateManager->ChangeState(Main::Instance->GameStateManager->VisitTerraceState);
    Play("until state VisitTerraceState; wait 1; expect visible BoxClosed; expect visible LuckyTag");
    Play("tap BoxClosed; wait 0.5; expect window 3304; tap HungryTipWindow/CloseBtn; wait 0.5");
    EXPECT_FALSE(Visits().IsGetAward);

    Play("set sleep 100; wait 0.3");
    const int coins = Main::Instance->UserManager->GetCoin();
    const auto award = Visits().DropItem;
    Play("tap BoxClosed; wait 1; expect window 3806; expect sound 2002; expect visible BoxOpened");
    EXPECT_TRUE(Visits().IsGetAward);
    // A pair that the award table lacks still shows.
    EXPECT_EQ(Visits().GetAwardItem({990002, 7}).Icon, PurchaseManager::GetRewardIcon(990002));
    if (award.ID == 990001) {
        EXPECT_EQ(Main::Instance->UserManager->GetCoin(), coins + award.Num);
    }
    Play("tap OkBtn; wait 0.5; expect not visible BoxOpened");
    // The visit window can show the award again, a moment later.
    WindowManager::GetWindow(WindowType::VisitWin)->Object().SendMessage("OpenAwardWindow");
    Play("wait 0.3; expect not window 3806; wait 0.4; expect window 3806; tap OkBtn; wait 0.5");
    Play("tap ReturnBtn; until state PetState within 8");
}

// The flowers-and-eggs button is offered, and counted as shown, once when the visit window opens and once for each
// new host while it stays open.
TEST_F(VisitTest, TheVideoButtonIsCountedOnceForEachHost) {
    Start();
    Play("set option native.isAdsReady true");
    int shown = 0, expected = 0;
    const auto count = [&](const std::string&, const std::string& arguments) {
        if (arguments.find("1147") != std::string::npos) ++shown;
    };
    Native::Called.Add({this, count});
    for (int visit = 1; visit <= 2; ++visit) {
        VisitFromTerrace(Host(9, R"({"Data":[]})"));
        Play("expect window 3007; expect visible XianHuaJiDanObj");
        EXPECT_EQ(shown, ++expected) << visit;
        Prepare("pet_visit", Host(10, R"({"Data":[]})"));
        Play("tap ChangeBtn; wait 2; expect text \"邻居10\"; expect visible XianHuaJiDanObj");
        EXPECT_EQ(shown, ++expected) << visit;
        Play("tap ReturnBtn; until state TerraceState within 5; wait 1");
    }
    Native::Called.Remove({this, count});
}

// The server refuses the gifts here, so each stays pending until the visited terrace is left.
TEST_F(VisitTest, EmptyGiftButtonsOfferTheAdAndUnconfirmedGiftsComeBackOnLeavingTheTerrace) {
    Start();
    Prepare("visit_gift", Cmd::ReturnGiveGift{Status::FAILURE, "没有找到这个玩家"});
    UserManager& user = *Main::Instance->UserManager;
    user.SetFlower(0);
    user.SetEgg(0);
    Play("set pref VisitController.FreeFlowerKey 1; set pref VisitController.FreeEggKey 0");
    VisitFromTerrace(Host(9, R"({"Data":[901001]})"));
    Play("tap SelfFlowerBtn; wait 0.5; expect pet Visit_Flowers; expect pref VisitController.FreeFlowerKey = 0");
    EXPECT_EQ(Visits().UserInfo->flowerNum, 7);

    // With none left the flower button offers the video, and shows it where the egg button shows its diamonds: it
    // showed diamonds too, though a tap never took them.
    Play("expect visible SelfFlowerBtn/GoldObject; expect visible SelfEggBtn/GoldObject");
    EXPECT_EQ(PriceIcon("SelfFlowerBtn"), "video");
    EXPECT_EQ(PriceIcon("SelfEggBtn"), "diamond");
    // The video gives two flowers to give, and none given yet.
    Play("tap SelfFlowerBtn; include steps/watch-ad.play; wait 0.5");
    EXPECT_EQ(user.GetFlower(), 2);
    EXPECT_EQ(Visits().UserInfo->flowerNum, 7);
    Play("expect visible SelfFlowerBtn/NumObject; expect text \"2\"");

    // The flowers-and-eggs video gives two or three more, and the button counts them at once.
    Main::Instance->GameStateManager->FireAction(GameAction::XianHuaJiDan);
    Play("include steps/watch-ad.play; until window 3804 within 3");
    const int reward = user.GetFlower() - 2;
    EXPECT_TRUE(reward == 2 || reward == 3) << reward;
    EXPECT_EQ(Visits().GetFlower(), 2 + reward);
    WindowManager::CloseWindow(WindowManager::GetWindow(WindowType::ExRewardWin));

    // Leaving the terrace gives back what is pending, a free flower too; leaving another visited room does not.
    Play("wait 0.5; tap VisitKitchenBtn; until state VisitKitchenState; wait 1");
    EXPECT_EQ(user.GetFlower(), 3 + reward);
    EXPECT_EQ(Main::Instance->GameNetwork->VisitService->SendFlowers, 0);
    Play("set diamonds 2; tap SelfEggBtn; wait 0.5; expect diamonds = 0");
    Play("tap ReturnBtn; until state TerraceState within 5; wait 1");
    EXPECT_EQ(user.GetEgg(), 0);
    EXPECT_EQ(Main::Instance->GameNetwork->VisitService->SendEggs, 1);
}

// The visited pet thanks in one of the two ways of its role, with the voice that goes with it.
TEST_F(VisitTest, TheThanksForAGiftFollowTheVisitedPetsRole) {
    Start();
    const struct {
        const char* Fur;
        std::set<std::string> Clips;
        const char* Voices;
    } roles[] = {
        {R"({"Data":[901001]})", {"visit_eggs_one1", "visit_eggs_one2"}, "3034|3036"},
        {R"({"Data":[902001]})", {"visit_eggs_two1", "visit_eggs_two2"}, "3035|3037"},
    };
    VisitFromTerrace(Host(9, roles[0].Fur));
    for (const auto& role : roles) {
        Prepare("pet_visit", Host(9, role.Fur));
        Play("tap ChangeBtn; wait 2; forget");
        for (int gift = 0; gift < 3; ++gift) {
            Play("set pref VisitController.FreeEggKey 1; tap SelfEggBtn; wait 0.3; expect pet Visit_Eggs");
            Play(std::string("expect sound ") + role.Voices);
            EXPECT_TRUE(role.Clips.contains(Main::Instance->TuvoCharacter->Animator->CurrentClip())) << role.Fur;
            Play("until not pet Visit_Eggs within 10");
        }
    }
}

// The free eggs and flowers of a day are set, not added to, and are given before the own stock.
TEST_F(VisitTest, TheDaysFreeGiftsAreRefilledOnceADayAndSpentFirst) {
    Start();
    VisitController& visits = Visits();
    UserManager& user = *Main::Instance->UserManager;
    const std::int64_t today = ServiceTime::CurUnixTime();
    visits.GiveEggFlower();
    Play("set pref VisitController.FreeEggKey 2; set pref VisitController.FreeFlowerKey 1");
    visits.GiveEggFlower();
    Play("expect pref VisitController.FreeEggKey = 2; expect pref VisitController.FreeFlowerKey = 1");

    user.SetEgg(5);
    EXPECT_EQ(visits.GetEgg(), 7);
    for (int gift = 0; gift < 3; ++gift) EXPECT_TRUE(visits.UseEgg());
    Play("expect pref VisitController.FreeEggKey = 0");
    EXPECT_EQ(user.GetEgg(), 4);

    user.SetFlower(0);
    EXPECT_TRUE(visits.UseFlower());
    EXPECT_FALSE(visits.UseFlower());
    EXPECT_EQ(visits.GetFlower(), 0);
    EXPECT_EQ(user.GetFlower(), 0);

    // The next day brings three of each, however many were left.
    Play("set pref VisitController.FreeEggKey 3");
    ServiceTime::SetCurUnixTime(today + 24 * 3600);
    visits.GiveEggFlower();
    Play("expect pref VisitController.FreeEggKey = 3; expect pref VisitController.FreeFlowerKey = 3");

    // A clock set back to an earlier day gives nothing, and neither does its return to the day of the refill.
    Play("set pref VisitController.FreeEggKey 0; set pref VisitController.FreeFlowerKey 0");
    for (const std::int64_t back : {today - 2 * 24 * 3600, today + 24 * 3600 + 60}) {
        ServiceTime::SetCurUnixTime(back);
        visits.GiveEggFlower();
        Play("expect pref VisitController.FreeEggKey = 0; expect pref VisitController.FreeFlowerKey = 0");
    }
}

// Nothing else need reach the server in between, as when the game stays open overnight.
TEST_F(VisitTest, AVisitOnANewDayStartsWithTheDaysFreeGifts) {
    Start();
    Play("set pref VisitController.FreeEggKey 1; set pref VisitController.FreeFlowerKey 0");
    VisitFromTerrace(Host(9, R"({"Data":[902001]})"));
    Play("expect pref VisitController.FreeEggKey = 1; tap ReturnBtn; until state TerraceState within 10");
    ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + 24 * 3600);
    VisitFromTerrace(Host(9, R"({"Data":[902001]})"));
    Play("expect pref VisitController.FreeEggKey = 3; expect pref VisitController.FreeFlowerKey = 3");
    Play("expect text \"3\"");
}

// A visit that lasts over midnight, as in a game left open, shows and gives the new day's free gifts where it stands.
TEST_F(VisitTest, AVisitOverMidnightHasTheNewDaysFreeGifts) {
    Start();
    Play("set option native.isAdsReady true");
    Play("set pref VisitController.FreeEggKey 0; set pref VisitController.FreeFlowerKey 0");
    // Today's videos for more gifts are all watched.
    UserPrefs::SetInt("AdsManager.NumKey.xianhuajidan", 5);
    UserPrefs::SetLong("AdsManager.TimeKey.xianhuajidan", ServiceTime::CurUnixTime() - 60);
    VisitFromTerrace(Host(9, R"({"Data":[902001]})"));
    Play("wait 0.5; expect pref VisitController.FreeEggKey = 0; expect not text \"3\"");
    Play("expect not visible XianHuaJiDanObj");
    ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + 24 * 3600);
    Play("wait 0.5; expect pref VisitController.FreeEggKey = 3; expect pref VisitController.FreeFlowerKey = 3");
    Play("expect text \"3\"; set diamonds 0; tap SelfEggBtn; wait 0.5; expect pref VisitController.FreeEggKey = 2");
    Play("expect visible XianHuaJiDanObj");
}

TEST(VisitAwards, APairTheTableLacksIsShownByTheWalletsIconAndTheRestAreCapped) {
    VisitController visits;
    visits.Init();
    using Drop = DropManager::DropItem;
    const std::vector<Drop> table{{990001, 5},   {990001, 10},   {990001, 50}, {990001, 100}, {990001, 300},
                                  {990001, 600}, {990001, 1500}, {990004, 2},  {990004, 5},   {990004, 10}};
    const auto shown = visits.GetShowAward({990001, 50}, table);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(std::tuple(shown[2].Id, shown[2].Count), std::tuple(990001, 100));
    EXPECT_EQ(shown[5].Count, 1500);
}

}  // namespace

// The server counts an egg and its answer is lost, as when it died before the answer left: leaving the terrace does
// not give the egg back, as the host has it, and the egg asked again under its name is counted once.
class LostGiftTest : public GameFixture {
protected:
    static int HostsEggs(int host) {
        const Cmd::GetVisitUserInfo ask{Main::Instance->UserManager->GetUserId(), host, 0};
        const auto reply =
            HttpProc::Fetch(Main::Instance->GameNetwork->Url + "visit", Protocol::ProtoBufSerialize(ask));
        if (!reply) return -1;
        const auto visit = Protocol::ProtoBufDeserialize<Cmd::ReturnVisitUserInfo>(*reply);
        return visit.message ? visit.message->eggNum : -1;
    }
};

TEST_F(LostGiftTest, AnEggWhoseAnswerWasLostStaysWithTheHostAndIsCountedOnce) {
    Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
    UserManager& user = *Main::Instance->UserManager;
    VisitService& service = *Main::Instance->GameNetwork->VisitService;
    const int eggs = user.GetEgg();
    for (int visit = 0; visit < 2; ++visit) {
        Play("tap VisitBtnRef; until state VisitTerraceState within 10; until not window StateLoadWindow; wait 1");
        const int host = Main::Instance->VisitController->UserInfo->id;
        const int before = HostsEggs(host);
        // Bought, the second time: the diamonds pay for it once.
        if (visit == 0) Play("set pref VisitController.FreeEggKey 1; wait 0.3");
        if (visit == 1) Play("set pref VisitController.FreeEggKey 0; set diamonds 2; wait 0.3");
        LoseAnswersTo("visit_gift");
        Play("tap SelfEggBtn; wait 1");
        EXPECT_EQ(HostsEggs(host), before + 1);
        EXPECT_EQ(service.SendEggs, 1);
        EXPECT_NE(UserPrefs::GetString(VisitService::UnansweredGiftsKey), "");
        HttpLite::SetClient(HttpProc::Fetch);
        Play("tap VisitWindow/ReturnBtn; until state Terrace within 10; until not window StateLoadWindow; wait 1");
        EXPECT_EQ(user.GetEgg(), eggs);
        EXPECT_EQ(service.SendEggs, 0);
        EXPECT_EQ(UserPrefs::GetString(VisitService::UnansweredGiftsKey), "");
        EXPECT_EQ(HostsEggs(host), before + 1);
    }
    Play("expect diamonds = 0");
}

}  // namespace tuvo

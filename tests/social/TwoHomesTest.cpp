
#include <cstdlib>
#include <string>

#include "core/Main.h"
#include "core/UserManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/rooms/RoomItemManager.h"
#include "decor/rooms/RoomSlotControllers.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/render/ModelRenderer.h"
#include "net/GameNetwork.h"
#include "net/services/UserService.h"
#include "net/services/social/FriendMsgService.h"
#include "net/services/social/VisitService.h"
#include "pet/CharacterController.h"
#include "pet/CharacterData.h"
#include "pet/MainGameLogic.h"
#include "social/FriendControl.h"
#include "social/FriendMsgController.h"
#include "social/VisitController.h"
#include "support/GameFixture.h"
#include "support/OneServer.h"

// Two games, each in a process of its own, on one tuvo-server: they find each other by id, follow each other, visit
// each other's furnished rooms with eggs and flowers, and read what the other did in their notices.
namespace tuvo {
namespace {

constexpr const char* StepVariable = "TUVO_TWO_HOMES_STEP";
constexpr const char* ServerVariable = "TUVO_TWO_HOMES_SERVER";
constexpr int FirstGame = 1000000011;
constexpr int SecondGame = 1000000012;
constexpr int StarRug = 9213303;

class TwoHomesTest : public GameFixture {
protected:
    void Start(int me) {
        Options.Host.ServerUrl = std::getenv(ServerVariable);
        NewGame();
        Main::Instance->UserManager->SetUserId(std::to_string(me));
    }

    // The rooms the other player will find.
    void FurnishAndUpload() {
        AddOnManager& addOns = *Main::Instance->AddOnManager;
        addOns.BuyAddOn(addOns.GetAddOn(StarRug), true);
        addOns.EnableAddOn(addOns.GetAddOn(StarRug), true);
        Play("set level 3; wait 0.5");
        Main::Instance->GameNetwork->UserService->UploadUserInfo();
        Play("wait 2");
    }

    // From the visited terrace: the friends window, then a search by id, then the follow.
    void FindAndFollow(int other) {
        Play("tap RightContainer/FriendBtn; until window 3601 within 5; tap AddFriendButton; until window 3604");
        Play(Format("tap Input; type \"{}\"; tap LookUpBtn; until visible AddAddBtn within 5; tap AddAddBtn", other));
        Play(
            "until text \"添加好友成功\" within 5; until not visible AddAddBtn; tap FindFriendWindow/CloseBtn; wait "
            "0.5");
        ASSERT_TRUE(FriendControl::Instance().IsFriend(other));
    }

    // Visits a friend from their row in the friends window, and leaves an egg and a flower.
    void VisitAndGive(int other) {
        const auto& friends = FriendControl::Instance().FriendInfo;
        const auto row = std::ranges::find(friends, other, &FriendBaseData::ID) - friends.begin();
        ASSERT_LT(row, 7);
        // The lowest rows are a scroll away.
        Play(Format("while not touchable FriendInfoGo/{0} then scroll FriendScrllView -2; wait 0.3", row));
        Play(Format("tap FriendInfoGo/{}", row));
        Play("until not window StateLoadWindow within 10; wait 1; expect state VisitTerraceState");
        ASSERT_EQ(Main::Instance->VisitController->UserInfo->id, other);
        Play("set pref VisitController.FreeEggKey 1; set pref VisitController.FreeFlowerKey 1; wait 0.3");
        Play("tap SelfEggBtn; wait 1; tap SelfFlowerBtn; wait 2");
        EXPECT_EQ(Main::Instance->GameNetwork->VisitService->SendEggs, 0);
        EXPECT_EQ(Main::Instance->GameNetwork->VisitService->SendFlowers, 0);
    }

    // The fur the live pet wears in the visited home: the host's pet, not the visitor's.
    static std::string ShownFur() {
        return Main::Instance->TuvoCharacter->TuvoSlotController->CharacterData->BodyRenderer->Object().Name;
    }

    static bool ShowsRug() {
        const auto& room = CommonRoomSlotController::CurrentSlotController;
        return room && room->GetGameObjectByRoomItem(Main::Instance->RoomItemManager->FindItem(StarRug));
    }

    static int Noticed(int from, Cmd::FriendMsgType type) {
        const FriendMsgController& notices = *Main::Instance->FriendMsgController;
        int count = 0;
        for (const auto* list : {&notices.GetMsgList(), &notices.GetFollowMsgs()}) {
            for (const auto& msg : *list) count += msg->visitId == from && msg->type == type;
        }
        return count;
    }

    // The game asks at most every few seconds of the server's clock, which a fast run does not see pass.
    void WaitForNotices() {
        Main::Instance->GameNetwork->FriendMsgService->RequestMsg(false, false);
        Play("wait 2");
    }

    // Any home, then the way on to the other player.
    void EnterAnyVisit() {
        Play("tap VisitBtnRef; until state VisitTerraceState within 10; until not window StateLoadWindow; wait 1");
    }
};

TEST_F(TwoHomesTest, OneGame) {
    const char* step = std::getenv(StepVariable);
    if (!step) GTEST_SKIP() << "one of the two games of TwoHomes.VisitEachOther";
    using enum Cmd::FriendMsgType;
    switch (std::stoi(step)) {
        case 1:
            Start(FirstGame);
            FurnishAndUpload();
            break;
        case 2:
            // The second player keeps the other pet.
            Start(SecondGame);
            Main::Instance->UserManager->ChangeRole(UserManager::Role::Two);
            FurnishAndUpload();
            EnterAnyVisit();
            FindAndFollow(FirstGame);
            VisitAndGive(FirstGame);
            EXPECT_EQ(ShownFur(), "901001(Clone)");
            EXPECT_TRUE(ShowsRug());
            break;
        case 3:
            Start(FirstGame);
            WaitForNotices();
            EXPECT_EQ(Noticed(SecondGame, F_FOLLOW), 1);
            EXPECT_EQ(Noticed(SecondGame, F_EGG), 1);
            EXPECT_EQ(Noticed(SecondGame, F_FLOWER), 1);
            Play("window 3601 3; wait 1; expect text \"给你扔了1个\"; tap FriendMainWindow/CloseBtn; wait 0.5");
            EnterAnyVisit();
            FindAndFollow(SecondGame);
            VisitAndGive(SecondGame);
            EXPECT_EQ(Main::Instance->VisitController->GetCurRole(), 902001);
            EXPECT_EQ(ShownFur(), "902001(Clone)");
            EXPECT_TRUE(ShowsRug());
            break;
        case 4:
            Start(SecondGame);
            WaitForNotices();
            EXPECT_EQ(Noticed(FirstGame, F_EGG), 1);
            EXPECT_EQ(Noticed(FirstGame, F_FLOWER), 1);
            break;
    }
}

TEST(TwoHomes, VisitEachOther) { PlayStepsOnOneServer("TwoHomesTest.OneGame", 4, StepVariable, ServerVariable); }

}  // namespace
}  // namespace tuvo

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "core/Main.h"
#include "core/UserManager.h"
#include "farm/barn/BarnManager.h"
#include "farm/fields/FarmManager.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/HttpProc.h"
#include "net/messages/Account.h"
#include "net/messages/Protocol.h"
#include "net/messages/Social.h"
#include "net/services/PetService.h"
#include "net/services/social/FriendMsgService.h"
#include "net/services/social/FriendSysService.h"
#include "net/services/social/VisitService.h"
#include "progression/signin/SignControl.h"
#include "social/FriendControl.h"
#include "social/FriendMsgController.h"
#include "social/VisitController.h"
#include "support/GameFixture.h"
#include "support/OneServer.h"

// Two games, each in processes and a data folder of their own, on one tuvo-server that is killed in the middle of
// their commands and starts again at once: before a command reaches it, so that nothing is stored, or once it has
// stored one, so that its answer is lost. Each command is whole or not at all, the game that waited shows a tip and
// no curtain that stays, and what it tries again is paid once.
namespace tuvo {
namespace {

constexpr const char* StepVariable = "TUVO_KILLED_GAMES_STEP";
constexpr const char* ServerVariable = "TUVO_KILLED_GAMES_SERVER";
constexpr const char* FolderVariable = "TUVO_KILLED_GAMES_FOLDER";
constexpr const char* KillVariable = "TUVO_KILLED_GAMES_SERVER_ID";
constexpr int Owner = 1000000061;
constexpr int Visitor = 1000000062;
constexpr int WheatSheaf = 994101;

// Where the next request of a command is to meet a kill.
struct Kills {
    std::mutex Mutex;
    std::string Before, After;
};
Kills& NextKills() {
    static Kills kills;
    return kills;
}

class TwoGamesKilledServerTest : public GameFixture {
protected:
    void Begin(int me, bool first) {
        Options.Host.ServerUrl = std::getenv(ServerVariable);
        Options.Host.DataFolder = std::filesystem::path(std::getenv(FolderVariable)) / std::to_string(me);
        if (first) {
            Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
            Main::Instance->UserManager->SetUserId(std::to_string(me));
        } else {
            Play("include steps/quiet-world.play; until state Terrace; wait 1");
        }
        ASSERT_EQ(Main::Instance->UserManager->GetUserId(), std::to_string(me));
        // Notices that wait for the player open the friends window on the way out and back.
        Play("whenever touchable FriendMainWindow/CloseBtn then tap FriendMainWindow/CloseBtn");
        HttpLite::SetClient([](const std::string& url, const std::string& body) -> std::optional<std::string> {
            const std::string path = url.substr(url.find('/', std::strlen("http://")) + 1);
            Kills& kills = NextKills();
            // Of the sign-ins, only one that signs: the record asked for goes by.
            const bool signs = path != "signin" || Protocol::ProtoBufDeserialize<Cmd::SetSignin>(body).signininfo;
            const auto due = [&](std::string& which) {
                const std::lock_guard lock(kills.Mutex);
                return signs && path == which && !std::exchange(which, std::string()).empty();
            };
            if (due(kills.Before)) {
                KillTheServer(KillVariable);
                return std::nullopt;
            }
            auto reply = HttpProc::Fetch(url, body);
            if (due(kills.After)) {
                KillTheServer(KillVariable);
                return std::nullopt;
            }
            return reply;
        });
    }

    static void KillBefore(const std::string& path) {
        const std::lock_guard lock(NextKills().Mutex);
        NextKills().Before = path;
    }
    static void KillAfter(const std::string& path) {
        const std::lock_guard lock(NextKills().Mutex);
        NextKills().After = path;
    }

    static bool Unanswered() { return Main::Instance->GameNetwork->PetService->UnansweredSteals.Kept().has_value(); }

    // The notices of this kind that the visitor left.
    int Noticed(Cmd::FriendMsgType type) {
        int count = 0;
        for (const auto& msg : Main::Instance->FriendMsgController->GetMsgList()) {
            count += msg->visitId == Visitor && msg->type == type;
        }
        return count;
    }
};

TEST_F(TwoGamesKilledServerTest, OneGame) {
    const char* step = std::getenv(StepVariable);
    if (!step) GTEST_SKIP() << "one of the games of TwoGamesKilledServer.EachCommandIsWholeOrNotAtAllAndPaidOnce";
    switch (std::stoi(step)) {
        case 1:
            // Ripe wheat in the owner's outdoor world, backed up on the way home.
            Begin(Owner, true);
            GoOutdoors();
            Play("set diamonds 50");
            Play("pan field_1; tap field_1; until touchable Seed_994001/Buy; wait 0.5; tap Seed_994001/Buy");
            Play("tap SeedShopWindow/CloseBtn; until visible field_1/icon_water; pan field_1; tap field_1; wait 2");
            Play("tap field_1; until window 3502; tap FarmBtnBuySpeedUp; expect visible field_1/wheat_ripe");
            GoHome();
            break;
        case 2: {
            Begin(Visitor, true);
            // The sign-in kept, its answer lost: a tip, then the day paid at the next press, once.
            Play("set coins 1000");
            KillAfter("signin");
            Play("tap SignInBtnRef; until text \"网络异常，请重试！\" within 5; wait 0.5; tap \"确定\"");
            Play("expect coins = 1000; tap SignInBtnRef; until text \"签到成功\"; expect coins = 1200");
            Play("wait 0.5; tap SignOk; tap SignWindow/CloseBtn; tap SignInBtnRef; until window SignWindow; wait 0.5");
            Play("expect not text \"签到成功\"; expect coins = 1200; tap SignWindow/CloseBtn");

            // A steal whose report never reached the server is kept for the next start.
            GoOutdoors();
            VisitTheWorldOf(Owner);
            Play("wait 1");
            const int sheaves = Main::Instance->BarnManager->GetCount(WheatSheaf);
            Play("pan field_1; tap field_1; wait 1");
            ASSERT_EQ(Main::Instance->BarnManager->GetCount(WheatSheaf), sheaves + 1);
            KillBefore("pet_op");
            Main::Instance->GameNetwork->PetService->UploadPetOp(Owner);
            Play("wait 1");
            EXPECT_TRUE(Unanswered());
            Play("tap VisitPetWindow/ReturnBtn; until state PetState within 10; until not window StateLoadWindow");
            GoHome();

            // An egg that the server delivered, its answer lost; a follow that never reached it, asked again.
            Main::Instance->GameNetwork->VisitService->NewVisit(Owner, 0, VisitController::VType::Normal);
            Play("until state VisitTerraceState within 10; until not window StateLoadWindow; wait 0.5");
            KillAfter("visit_gift");
            Play("tap SelfEggBtn; wait 1");
            KillBefore("follow_friend");
            Play("tap AddFriendBtn; until text \"网络异常，请重试！\" within 7; wait 0.5; tap \"确定\"");
            EXPECT_FALSE(FriendControl::Instance().IsFriend(Owner));
            Play("tap AddFriendBtn; wait 1; expect not visible AddFriendBtn");
            Play("tap ReturnBtn; until state TerraceState within 10; until not window StateLoadWindow");
            break;
        }
        case 3:
            // The kept steal goes as the game starts again, and is answered.
            Begin(Visitor, false);
            Play("wait 2");
            EXPECT_FALSE(Unanswered());
            EXPECT_GE(Main::Instance->BarnManager->GetCount(WheatSheaf), 1);
            break;
        case 4: {
            // The owner learns of each once, and is robbed once.
            Begin(Owner, false);
            Main::Instance->GameNetwork->FriendMsgService->RequestMsg(false, false);
            Play("wait 2");
            EXPECT_EQ(Noticed(Cmd::FriendMsgType::F_FARM), 1);
            EXPECT_EQ(Noticed(Cmd::FriendMsgType::F_EGG), 1);
            int robbed = 0;
            for (const Cmd::PetLandInfo& land : Main::Instance->FarmManager->GetFarmLocalInfo()) {
                robbed += land.build && land.build->stolenTimes > 0;
            }
            EXPECT_EQ(robbed, 1);
            const std::string server = std::getenv(ServerVariable);
            const auto friends = HttpProc::Fetch(server + "get_friend_list",
                                                 Protocol::ProtoBufSerialize(Cmd::GetFriendList{ToText(Owner)}));
            ASSERT_TRUE(friends);
            EXPECT_EQ(Protocol::ProtoBufDeserialize<Cmd::ReturnFriendList>(*friends).myEggNum, 1);
            // The follow asked again is stored once.
            int follows = 0;
            for (int page = 1; page <= 3; ++page) {
                const auto fans =
                    HttpProc::Fetch(server + "get_fans_list",
                                    Protocol::ProtoBufSerialize(Cmd::GetFansList{ToText(Owner), 0, page, 20}));
                ASSERT_TRUE(fans);
                for (const Cmd::FriendInfo& fan :
                     Protocol::ProtoBufDeserialize<Cmd::ReturnFansList>(*fans).friendInfo) {
                    follows += fan.id == Visitor;
                }
            }
            EXPECT_EQ(follows, 1);
            break;
        }
    }
}

TEST(TwoGamesKilledServer, EachCommandIsWholeOrNotAtAllAndPaidOnce) {
    PlayStepsOnOneServer("TwoGamesKilledServerTest.OneGame", 4, StepVariable, ServerVariable, FolderVariable,
                         KillVariable);
}

}  // namespace
}  // namespace tuvo


#include <cstdlib>

#include "core/UserManager.h"
#include "driver/TemporaryFolder.h"
#include "farm/barn/BarnManager.h"
#include "farm/fields/FarmManager.h"
#include "net/services/PetService.h"
#include "net/services/social/FriendMsgService.h"
#include "onlinefarm/OnlineFarmFixture.h"
#include "social/FriendMsgController.h"
#include "social/VisitController.h"
#include "support/OneServer.h"

// Two games, each in processes and a data folder of their own, on one tuvo-server: the visitor takes from the owner's
// outdoor world and online farm and then ends his game there, by the exit question or by a kill, and the owner still
// learns of each theft, and finds each crop taken.
namespace tuvo {
namespace {

constexpr const char* StepVariable = "TUVO_TWO_WORLDS_STEP";
constexpr const char* ServerVariable = "TUVO_TWO_WORLDS_SERVER";
constexpr const char* FolderVariable = "TUVO_TWO_WORLDS_FOLDER";
constexpr int Owner = 1000000041;
constexpr int Visitor = 1000000042;
constexpr int WheatSheaf = 994101;

class TwoWorldsTest : public OnlineFarmFixture {
protected:
    // Each game keeps its folder from one of its steps to the next.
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
        // Notices that wait for the player open the friends window on the way out, as soon as their answer comes,
        // which on a busy machine can be well after the world shows. Nothing here opens it on purpose.
        Play("whenever window 3601 then tap FriendMainWindow/CloseBtn");
    }

    // Ripe wheat in two fields of the outdoor world and on the online farm; going home stores both on the server.
    void SowTheWorldAndTheFarm() {
        GoOutdoors();
        Play("set diamonds 50");
        for (const char* field : {"field_1", "field_2"}) {
            // Watered and ripened at once for diamonds: the server's clock sees no time pass in a fast run.
            Play(Format("pan {0}; tap {0}; until touchable Seed_994001/Buy; wait 0.5; tap Seed_994001/Buy", field));
            Play(Format("tap SeedShopWindow/CloseBtn; until visible {0}/icon_water; pan {0}; tap {0}; wait 2", field));
            Play(Format("tap {0}; until window 3502; tap FarmBtnBuySpeedUp; expect visible {0}/wheat_ripe", field));
        }
        GoHome();
        Enter();
        Sow(0, Wheat, 45);
        Play("tap CloseBtn; until state Terrace within 5; wait 1");
        Enter();
        Play("tap CloseBtn; until state Terrace within 5; wait 1");
    }

    // Answers whether the tap took a sheaf.
    bool Take(const char* field) {
        const int sheaves = Main::Instance->BarnManager->GetCount(WheatSheaf);
        Play(Format("pan {0}; tap {0}; wait 1", field));
        return Main::Instance->BarnManager->GetCount(WheatSheaf) > sheaves;
    }

    void QuitByTheExitQuestion() { Play("back; until text \"你确定要退出游戏吗？\"; tap \"确定\"; expect quit"); }

    // The game ends as at a kill: nothing more is sent or written than what the last frame stored.
    void DieAsAtAKill() {
        if (!HasFailure()) std::_Exit(0);
    }

    static bool Unanswered() {
        return Main::Instance->GameNetwork->PetService->UnansweredSteals.Kept() ||
               Main::Instance->GameNetwork->FarmService->UnansweredOperations.Kept();
    }

    int WorldTheftsNoticed() {
        Main::Instance->GameNetwork->FriendMsgService->RequestMsg(false, false);
        Play("wait 2");
        int count = 0;
        for (const auto& msg : Main::Instance->FriendMsgController->GetMsgList()) {
            count += msg->visitId == Visitor && msg->type == Cmd::FriendMsgType::F_FARM;
        }
        return count;
    }

    static int FieldsRobbed() {
        int count = 0;
        for (const Cmd::PetLandInfo& land : Main::Instance->FarmManager->GetFarmLocalInfo()) {
            count += land.build && land.build->stolenTimes > 0;
        }
        return count;
    }
};

TEST_F(TwoWorldsTest, OneGame) {
    const char* step = std::getenv(StepVariable);
    if (!step) GTEST_SKIP() << "one of the games of TwoWorlds.WhatAVisitorTookReachesTheOwnerThoughHisGameEnded";
    switch (std::stoi(step)) {
        case 1:
            Begin(Owner, true);
            SowTheWorldAndTheFarm();
            break;
        case 2:
            // The exit question's yes, in the owner's world.
            Begin(Visitor, true);
            GoOutdoors();
            VisitTheWorldOf(Owner);
            Play("wait 1");
            ASSERT_TRUE(Take("field_1"));
            QuitByTheExitQuestion();
            break;
        case 3:
            Begin(Owner, false);
            EXPECT_EQ(WorldTheftsNoticed(), 1);
            EXPECT_EQ(FieldsRobbed(), 1);
            break;
        case 4:
            // The quit's report is sent once more, and answered; the crop it took cannot be taken again.
            Begin(Visitor, false);
            Play("wait 1");
            EXPECT_FALSE(Unanswered());
            GoOutdoors();
            VisitTheWorldOf(Owner);
            Play("wait 1");
            EXPECT_FALSE(Take("field_1"));
            Play("expect text \"来晚啦，这块地已经被别人摘过了。\"; tap OkBtn; wait 0.5");
            ASSERT_TRUE(Take("field_2"));
            EXPECT_TRUE(Unanswered());
            DieAsAtAKill();
            break;
        case 5:
            // The killed game's steal goes as it starts again; then the online farm, and the exit question there.
            Begin(Visitor, false);
            Play("wait 1");
            EXPECT_FALSE(Unanswered());
            Enter();
            Play("set sleep 100");
            for (int tries = 0; tries < 100 && !(Service().VisitUser && Service().VisitUser->visitId == Owner);
                 ++tries) {
                Play("tap VisitBtn; wait 1.5");
            }
            ASSERT_TRUE(Service().VisitUser && Service().VisitUser->visitId == Owner);
            Play(Format("tap {0}; wait 0.3; expect text \"嘿嘿嘿\"; wait 1.5", At(0)));
            EXPECT_TRUE(Unanswered());
            QuitByTheExitQuestion();
            break;
        case 6:
            Begin(Owner, false);
            EXPECT_EQ(WorldTheftsNoticed(), 2);
            EXPECT_EQ(FieldsRobbed(), 2);
            Enter();
            Play("wait 2; expect visible MsgGlow; tap MsgBtn; until window 3011; wait 0.5");
            Play("expect text \"悄悄拿走了你的果实!\"");
            Play("expect pref FarmMessage.MessageEntity has \"<VisitId>1000000042</VisitId>\"");
            break;
    }
}

TEST(TwoWorlds, WhatAVisitorTookReachesTheOwnerThoughHisGameEnded) {
    PlayStepsOnOneServer("TwoWorldsTest.OneGame", 6, StepVariable, ServerVariable, FolderVariable);
}

}  // namespace
}  // namespace tuvo

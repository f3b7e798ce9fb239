
#include <array>
#include <cstdlib>

#include <gmock/gmock.h>

#include "core/UserManager.h"
#include "driver/TemporaryFolder.h"
#include "onlinefarm/FarmMsgWindow.h"
#include "onlinefarm/OnlineFarmFixture.h"
#include "pet/MainGameLogic.h"
#include "support/OneServer.h"

// Two games, each in processes of its own, against one tuvo-server: one visits the other's farm, helps and steals,
// and the owner finds the messages and the crop taken in for the rest.
namespace tuvo {
namespace {

constexpr const char* StepVariable = "TUVO_TWO_FARMS_STEP";
constexpr const char* ServerVariable = "TUVO_TWO_FARMS_SERVER";
constexpr const char* FolderVariable = "TUVO_TWO_FARMS_FOLDER";
const std::string Owner = "1000000011";
const std::string Visitor = "1000000012";

class TwoFarmsTest : public OnlineFarmFixture {
protected:
    // Each game keeps its folder from one of its steps to the next.
    void Begin(const std::string& me, bool first) {
        Options.Host.ServerUrl = std::getenv(ServerVariable);
        Options.Host.DataFolder = std::filesystem::path(std::getenv(FolderVariable)) / me;
        if (first) {
            Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
            Main::Instance->UserManager->SetUserId(me);
        } else {
            Play("include steps/quiet-world.play; until state Terrace; wait 1");
        }
        ASSERT_EQ(Main::Instance->UserManager->GetUserId(), me);
    }

    // The visit button brings one of the other farms at random, never the one on show: with the server's six
    // neighbours and up to three other visitors, a wanted farm comes one press in six to one in nine, so that forty or
    // sixty presses missed it about once in a thousand runs. Two hundred miss it less than once in ten billion. Each
    // visit makes the pet sleepier, and one too sleepy to go stays at home, so it is rested before each.
    bool VisitUntil(const std::string& owner) {
        const auto onShow = [&] { return Service().VisitUser && Service().VisitUser->visitId == std::stoi(owner); };
        for (int tries = 0; tries < 200 && !onShow(); ++tries) Play("set sleep 100; tap VisitBtn; wait 1.5");
        return onShow();
    }
};

TEST_F(TwoFarmsTest, OneGame) {
    const char* step = std::getenv(StepVariable);
    if (!step) GTEST_SKIP() << "one of the games of TwoFarms.ANeighbourHelpsAndSteals";
    switch (std::stoi(step)) {
        case 1:
            // The owner's farm: a wheat sown long ago, ripe, and a thirsty one.
            Begin(Owner, true);
            Enter();
            Sow(0, Wheat, 45);
            Sow(1, Wheat, 5, {CropBuff::Thirsty});
            Play("tap CloseBtn; until state Terrace within 5; wait 1");
            Enter();
            Play("tap CloseBtn; until state Terrace within 5");
            break;
        case 2: {
            Begin(Visitor, true);
            Enter();
            Play("set coins 50");
            ASSERT_TRUE(VisitUntil(Owner));
            Play(Format("tap {0}; wait 0.3; expect text \"嘿嘿嘿\"; wait 1.5; expect coins = 51", At(0)));
            Play(Format("tap {0}; wait 0.3; expect text \"摘太多被发现就惨啦！\"", At(0)));
            Play(Format("tap {0}; wait 0.3; expect text \"好!浇得好!\"; wait 1.5; expect coins = 56", At(1)));
            Play("tap CloseBtn; wait 1; expect visible ShopBtn; tap CloseBtn; until state Terrace");
            break;
        }
        case 3: {
            Begin(Owner, false);
            Play("set coins 100");
            Enter();
            // The farm's tip line tells at once that someone has been taking from it.
            Play("expect text \"欸！好像有人偷我的菜！\"; wait 2; expect visible MsgGlow");
            EXPECT_FALSE(Own(1).Crops->IsSick());
            // Messages that came before the farm was on show leave the robbed crop for the owner to take in.
            if (Own(0).Crops) {
                EXPECT_EQ(Own(0).Crops->StolenTimes, 1);
                Play(Format("tap {0}; wait 0.3; expect text \"哇!收获了不少呢!\"", At(0)));
            }
            Play("wait 2; expect coins = 108");  // wheat's 3 coins less a steal, and 5 for the help
            EXPECT_FALSE(Own(0).Crops);
            Play("tap MsgBtn; until window 3011; wait 0.5");
            Play("expect text \"悄悄拿走了你的果实!\"; expect text \"帮你的农场浇水啦!\"");
            Play("expect pref FarmMessage.MessageEntity has \"<VisitId>1000000012</VisitId>\"");
            break;
        }
    }
}

// One owner and four visitors, each game in processes of its own: a crop can be taken from three times in all, by
// whoever comes first, and the owner hears of each of them by name.
constexpr const char* ManyStepVariable = "TUVO_MANY_FARMS_STEP";
const std::string Robbed = "1000000021";
const std::array<std::string, 4> Robbers{"1000000022", "1000000023", "1000000024", "1000000025"};

TEST_F(TwoFarmsTest, OneOfFive) {
    const char* step = std::getenv(ManyStepVariable);
    if (!step) GTEST_SKIP() << "one of the games of TwoFarms.ThreeNeighboursTakeFromOneCropAndAFourthFindsItBare";
    const int number = std::stoi(step);
    if (number == 1) {
        Begin(Robbed, true);
        Enter();
        Sow(0, Wheat, 45);
        Play("tap CloseBtn; until state Terrace within 5; wait 1");
        Enter();
        Play("tap CloseBtn; until state Terrace within 5");
    } else if (number <= 5) {
        const bool late = number == 5;
        Begin(Robbers.at(number - 2), true);
        Enter();
        Play("set coins 50");
        ASSERT_TRUE(VisitUntil(Robbed));
        Play(Format("tap {0}; wait 0.3; expect text \"{1}\"; wait 1.5; expect coins = {2}", At(0),
                    late ? "摘太多被发现就惨啦！" : "嘿嘿嘿", late ? 50 : 51));
        Play("tap CloseBtn; wait 1; expect visible ShopBtn; tap CloseBtn; until state Terrace");
    } else {
        Begin(Robbed, false);
        Enter();
        Play("wait 2; expect visible MsgGlow");
        std::vector<int> thieves;
        for (const auto& message : Farm().Message->List()) {
            if (message->OpType == static_cast<int>(Cmd::FarmOpType::steal)) thieves.push_back(message->VisitId);
        }
        EXPECT_THAT(thieves,
                    testing::UnorderedElementsAre(std::stoi(Robbers[0]), std::stoi(Robbers[1]), std::stoi(Robbers[2])));
    }
}

TEST(TwoFarms, ThreeNeighboursTakeFromOneCropAndAFourthFindsItBare) {
    PlayStepsOnOneServer("TwoFarmsTest.OneOfFive", 6, ManyStepVariable, ServerVariable, FolderVariable);
}

TEST(TwoFarms, ANeighbourHelpsAndSteals) {
    PlayStepsOnOneServer("TwoFarmsTest.OneGame", 3, StepVariable, ServerVariable, FolderVariable);
}

}  // namespace
}  // namespace tuvo

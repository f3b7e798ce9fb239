#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "core/UserManager.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "onlinefarm/FarmMsgWindow.h"
#include "onlinefarm/OnlineFarmFixture.h"
#include "pet/MainGameLogic.h"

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
            Play("set sleep 100; set coins 50");
            // The visit button brings any other farm; the owner's comes up sooner or later.
            for (int tries = 0;
                 tries < 40 && !(Service().VisitUser && Service().VisitUser->visitId == std::stoi(Owner)); ++tries) {
                Play("tap VisitBtn; wait 1.5");
            }
            ASSERT_TRUE(Service().VisitUser && Service().VisitUser->visitId == std::stoi(Owner));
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
            Play("wait 2; expect visible MsgGlow");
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

int Spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment, int* output = nullptr,
          pid_t* running = nullptr) {
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables(environment);
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipe[2] = {-1, -1};
    if (output) {
        EXPECT_EQ(::pipe(pipe), 0);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
    }
    pid_t child = 0;
    std::fflush(stdout);
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << arguments[0];
    if (output) {
        ::close(pipe[1]);
        *output = pipe[0];
    }
    if (running) {
        *running = child;
        return 0;
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TwoFarms, ANeighbourHelpsAndSteals) {
    driver::TemporaryFolder data, games;
    int output = -1;
    pid_t server = -1;
    Spawn({std::string(engine::Build::ProgramFolder) + "/tuvo-server", "--port", "0", "--data", data.Path().string()},
          {}, &output, &server);
    std::string line;
    for (char character = 0; ::read(output, &character, 1) == 1 && character != '\n';) line += character;
    ASSERT_THAT(line, testing::StartsWith("Listening on http://127.0.0.1:"));
    const std::string url = line.substr(line.find("http"));
    for (int step = 1; step <= 3; ++step) {
        const int status = Spawn({"/proc/self/exe", "--gtest_filter=TwoFarmsTest.OneGame", "--gtest_brief=1"},
                                 {Format("{}={}", StepVariable, step), Format("{}={}", ServerVariable, url),
                                  Format("{}={}", FolderVariable, games.Path().string())});
        EXPECT_EQ(status, 0) << "step " << step;
        if (status != 0) break;
    }
    ::kill(server, SIGTERM);
    int status = -1;
    waitpid(server, &status, 0);
    ::close(output);
}

}  // namespace
}  // namespace tuvo

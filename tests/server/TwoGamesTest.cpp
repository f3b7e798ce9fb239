#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "core/Main.h"
#include "core/UserManager.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/HttpProc.h"
#include "net/messages/Protocol.h"
#include "net/messages/Social.h"
#include "net/services/social/FriendMsgService.h"
#include "net/services/social/FriendSysService.h"
#include "support/GameFixture.h"

// Two games, each in a process of its own, against one tuvo-server: they find, follow and notice each other.
namespace tuvo {
namespace {

constexpr const char* StepVariable = "TUVO_TWO_GAMES_STEP";
constexpr const char* ServerVariable = "TUVO_TWO_GAMES_SERVER";
const std::string FirstGame = "1000000001";
const std::string SecondGame = "1000000002";

// One game of the two: it takes its part of the story from the environment.
class TwoGamesTest : public GameFixture {
protected:
    // The replies that the game's own services received, by command.
    struct Wire {
        std::mutex Mutex;
        std::map<std::string, std::vector<std::string>> Replies;
    };

    void Start(const std::string& me) {
        Options.Host.ServerUrl = std::getenv(ServerVariable);
        NewGame();
        // The player's own id, as a platform login gives it.
        Main::Instance->UserManager->SetUserId(me);
        HttpLite::SetClient([wire = m_wire](const std::string& url, const std::string& body) {
            auto reply = HttpProc::Fetch(url, body);
            const std::lock_guard lock(wire->Mutex);
            if (reply) wire->Replies[url.substr(GameNetwork::ServerUrl.size())].push_back(*reply);
            return reply;
        });
        ASSERT_EQ(Main::Instance->UserManager->GetUserId(), me);
    }

    template <class Reply>
    Reply LastReply(const std::string& path) {
        Wait(1);
        const std::lock_guard lock(m_wire->Mutex);
        const auto& replies = m_wire->Replies[path];
        if (replies.empty()) throw std::runtime_error("no reply to " + path);
        return Protocol::ProtoBufDeserialize<Reply>(replies.back());
    }

    static FriendSysService& Friends() { return *Main::Instance->GameNetwork->FriendSysService; }

    std::vector<int> FriendIds() {
        Friends().RequestFriendInfo(5, false, false);
        const auto reply = LastReply<Cmd::ReturnFriendList>("get_friend_list");
        EXPECT_EQ(reply.status, Cmd::Status::MESSAGE);
        std::vector<int> ids;
        for (const auto& row : reply.friendInfo) ids.push_back(row.id);
        return ids;
    }

    std::vector<int> FollowersNoticed() {
        Main::Instance->GameNetwork->FriendMsgService->RequestMsg(false, false);
        std::vector<int> ids;
        for (const auto& notice : LastReply<Cmd::FriendMsgInfo>("get_notify").msgs) {
            if (notice.type == Cmd::FriendMsgType::F_FOLLOW) ids.push_back(notice.visitId);
        }
        return ids;
    }

    void FindAndFollow(const std::string& other) {
        Friends().RequestSearchFriend(other);
        const auto found = LastReply<Cmd::ReturnFriendInfo>("search_friend");
        ASSERT_EQ(found.status, Cmd::Status::SUCCESS);
        Friends().RequestAddFriend(found.friendInfo->id);
        EXPECT_EQ(LastReply<Cmd::Default_out>("follow_friend").status, Cmd::Status::SUCCESS);
    }

    std::shared_ptr<Wire> m_wire = std::make_shared<Wire>();
};

TEST_F(TwoGamesTest, OneGame) {
    const char* step = std::getenv(StepVariable);
    if (!step) GTEST_SKIP() << "one of the two games of TwoGamesTest.TheySeeEachOther";
    const int first = std::stoi(FirstGame), second = std::stoi(SecondGame);
    switch (std::stoi(step)) {
        case 1:
            Start(FirstGame);
            EXPECT_FALSE(FriendIds().empty());
            break;
        case 2:
            Start(SecondGame);
            FindAndFollow(FirstGame);
            EXPECT_THAT(FriendIds(), testing::Contains(first));
            break;
        case 3:
            Start(FirstGame);
            EXPECT_THAT(FollowersNoticed(), testing::Contains(second));
            FindAndFollow(SecondGame);
            EXPECT_THAT(FriendIds(), testing::Contains(second));
            break;
        case 4:
            Start(SecondGame);
            EXPECT_THAT(FollowersNoticed(), testing::ElementsAre(testing::_, first));
            EXPECT_THAT(FriendIds(), testing::Contains(first));
            break;
    }
}

// Starts a program and answers its exit status; the program's standard output goes to `output` when given.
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

TEST(TwoGames, TheySeeEachOtherAndTheirFollowsAsNotices) {
    driver::TemporaryFolder data;
    int output = -1;
    pid_t server = -1;
    Spawn({std::string(engine::Build::ProgramFolder) + "/tuvo-server", "--port", "0", "--data", data.Path().string()},
          {}, &output, &server);
    std::string line;
    for (char character = 0; ::read(output, &character, 1) == 1 && character != '\n';) line += character;
    ASSERT_THAT(line, testing::StartsWith("Listening on http://127.0.0.1:"));
    const std::string url = line.substr(line.find("http"));

    for (int step = 1; step <= 4; ++step) {
        const int status = Spawn({"/proc/self/exe", "--gtest_filter=TwoGamesTest.OneGame", "--gtest_brief=1"},
                                 {Format("{}={}", StepVariable, step), Format("{}={}", ServerVariable, url)});
        EXPECT_EQ(status, 0) << "step " << step;
        if (status != 0) break;
    }
    ::kill(server, SIGTERM);
    int status = -1;
    waitpid(server, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(output);
}

}  // namespace
}  // namespace tuvo

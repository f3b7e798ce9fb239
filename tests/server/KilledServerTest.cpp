#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <tuple>

#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "engine/core/Files.h"
#include "engine/storage/Records.h"
#include "net/HttpProc.h"
#include "net/messages/Account.h"
#include "net/messages/Mail.h"
#include "net/messages/MiniGames.h"
#include "net/messages/Protocol.h"
#include "net/messages/Ranks.h"
#include "net/messages/Social.h"
#include "server/NoticeRecords.h"

// The real tuvo-server, killed without warning in the middle of its work and started again at once, as a crash or a
// power cut on its machine would leave it.
namespace tuvo {
namespace {

using Cmd::Status;

// One tuvo-server process on a folder of its own; each start after the first takes the port of the first, as the
// games that know it need.
class ServerProcess {
public:
    explicit ServerProcess(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    ~ServerProcess() { Kill(); }

    // What it printed before it listened, or ended.
    std::string Start() {
        std::vector<std::string> arguments{std::string(engine::Build::ProgramFolder) + "/tuvo-server", "--data",
                                           m_folder.string(), "--port", std::to_string(m_port)};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int output[2] = {-1, -1};
        EXPECT_EQ(::pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        EXPECT_EQ(posix_spawn(&m_child, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);

        std::string said;
        for (char character = 0; ::read(output[0], &character, 1) == 1;) {
            said += character;
            if (said.find("Listening on http://127.0.0.1:") != std::string::npos && character == '\n') break;
        }
        ::close(output[0]);
        const size_t colon = said.rfind(':');
        if (said.find("Listening on") != std::string::npos && colon != std::string::npos) {
            m_port = std::stoi(said.substr(colon + 1));
        }
        return said;
    }

    void Kill() {
        if (m_child <= 0) return;
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
    }

    // Ends it as a stop from its machine does: the database is closed and its log folded back in.
    void Stop() {
        if (m_child <= 0) return;
        ::kill(m_child, SIGTERM);
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    std::filesystem::path m_folder;
    // Read by the players' threads while a start after a kill writes it.
    std::atomic<int> m_port = 0;
    pid_t m_child = -1;
};

class KilledServerTest : public testing::Test {
protected:
    void SetUp() override { std::signal(SIGPIPE, SIG_IGN); }

    // The reply, or nothing when the exchange failed, as when the server died under it. With `losing`, one answer
    // in eight is lost on its way all the same, as when the server dies just after it has stored the command.
    template <class Reply, class Request>
    std::optional<Reply> Ask(const std::string& path, const Request& request, std::mt19937* losing = nullptr) {
        const auto body = HttpProc::Fetch(m_server.Url() + path, Protocol::ProtoBufSerialize(request));
        if (!body || (losing && (*losing)() % 8 == 0)) return std::nullopt;
        return Protocol::ProtoBufDeserialize<Reply>(*body);
    }

    template <class Reply, class Request>
    Reply Surely(const std::string& path, const Request& request) {
        const auto reply = Ask<Reply>(path, request);
        if (!reply) throw std::runtime_error("no answer to " + path);
        return *reply;
    }

    driver::TemporaryFolder m_folder;
    ServerProcess m_server{m_folder.Path()};
};

// What the players were told, each answer that said success being a promise that the server must keep after any kill.
struct Promises {
    std::mutex Mutex;
    std::map<int, std::map<std::string, int>> CodesPaid;  // by player: each code paid, and how often
    std::map<int, int> EggsGiven;                         // by host: gifts answered SUCCESS
    std::map<int, int> EggsSent;                          // by host: every gift sent, answered or not
    std::map<int, std::set<int>> Followed;                // by player
    std::map<int, int> BackupAnswered, BackupSent;        // by player: the last version of the account
    std::map<int, std::map<int, int>> DaysSigned;         // by player: each day signed, and how often
    std::map<int, std::set<std::string>> MailsHandedOut;  // by player, the ids: a newcomer has one, the welcome
    std::map<int, int> BestAnswered, BestSent;            // by player: the mole game's score on its board
    std::set<std::tuple<int, int, int>> Challenges;       // challenger, target and score, each sent once
};

constexpr int FirstPlayer = 3001;
constexpr int Players = 24;
constexpr int64_t FirstDay = 1'900'000'000;
const char* const Codes[] = {"TUVO", "HIPPO888", "PICNIC"};

std::string Mac(int player) { return std::to_string(player); }

// Many players at once, each doing one thing after another while the server is killed and started again under them,
// and some of its answers lost after it stored the command, which the players then ask again: every answer that said
// success holds afterwards, and nothing is paid or announced twice.
TEST_F(KilledServerTest, KeepsEveryAnswerGivenAndPaysNothingTwiceThroughKillsUnderLoad) {
    ASSERT_THAT(m_server.Start(), testing::HasSubstr("Listening on"));
    Promises promises;
    std::atomic<bool> stop = false;
    std::atomic<int> answered = 0;

    const auto play = [&](int player, unsigned seed) {
        std::mt19937 chance(seed);
        const std::string mac = Mac(player);
        size_t nextCode = 0;
        int day = 0, version = 0, score = 0, challenges = 0;
        while (!stop) {
            bool heard = false;
            switch (chance() % 8) {
                case 0:
                    if (nextCode == std::size(Codes)) break;
                    if (const auto reply = Ask<Cmd::ResultExchange>("code_exchange",
                                                                    Cmd::ExchangeSend{mac, Codes[nextCode]}, &chance)) {
                        heard = true;
                        const std::lock_guard lock(promises.Mutex);
                        if (reply->status == Status::SUCCESS) ++promises.CodesPaid[player][Codes[nextCode]];
                        ++nextCode;
                    }
                    break;
                case 1: {
                    const int host = FirstPlayer + static_cast<int>(chance() % Players);
                    if (host == player) break;
                    {
                        const std::lock_guard lock(promises.Mutex);
                        ++promises.EggsSent[host];
                    }
                    if (const auto reply = Ask<Cmd::ReturnGiveGift>(
                            "visit_gift", Cmd::GiveGift{mac, host, Cmd::GiftType::GIFT_EGG}, &chance)) {
                        heard = true;
                        const std::lock_guard lock(promises.Mutex);
                        if (reply->status == Status::SUCCESS) ++promises.EggsGiven[host];
                    }
                    break;
                }
                case 2: {
                    const int other = FirstPlayer + static_cast<int>(chance() % Players);
                    if (const auto reply =
                            Ask<Cmd::Default_out>("follow_friend", Cmd::FollowFriend{mac, other}, &chance)) {
                        heard = true;
                        const std::lock_guard lock(promises.Mutex);
                        if (reply->status == Status::SUCCESS) promises.Followed[player].insert(other);
                    }
                    break;
                }
                case 3: {
                    ++version;
                    {
                        const std::lock_guard lock(promises.Mutex);
                        promises.BackupSent[player] = version;
                    }
                    Cmd::UserInfo account;
                    account.name = "v" + std::to_string(version);
                    account.coin = version;
                    if (const auto reply =
                            Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{mac, account}, &chance)) {
                        heard = true;
                        const std::lock_guard lock(promises.Mutex);
                        if (reply->status == Status::SUCCESS) promises.BackupAnswered[player] = version;
                    }
                    break;
                }
                case 4: {
                    const Cmd::SigninInfo sign{day + 1, std::to_string(FirstDay + day * 86'400)};
                    if (const auto reply = Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{mac, sign}, &chance)) {
                        heard = true;
                        const std::lock_guard lock(promises.Mutex);
                        if (reply->status == Status::SUCCESS) ++promises.DaysSigned[player][day];
                        ++day;
                    }
                    break;
                }
                case 5:
                    if (const auto reply =
                            Ask<Cmd::ReturnEmailList>("get_email_list", Cmd::GetEmail{mac, true}, &chance)) {
                        heard = true;
                        const std::lock_guard lock(promises.Mutex);
                        for (const auto& mail : reply->lists)
                            promises.MailsHandedOut[player].insert(mail.mail_id.value_or(""));
                    }
                    break;
                case 6: {
                    {
                        const std::lock_guard lock(promises.Mutex);
                        promises.BestSent[player] = ++score;
                    }
                    const Cmd::GetRankMiniGameInfo rank{mac, Cmd::RankType::RANK_MINI_MOLE, score};
                    if (const auto reply = Ask<Cmd::ReturnRankMiniGameInfo>("sort_mini", rank, &chance)) {
                        heard = true;
                        const std::lock_guard lock(promises.Mutex);
                        if (reply->status == Status::MESSAGE) promises.BestAnswered[player] = score;
                    }
                    break;
                }
                case 7: {
                    // A challenge, and its target's answer, each asked until one is heard.
                    const int target = FirstPlayer + static_cast<int>(chance() % Players);
                    if (target == player) break;
                    const int challenge = ++challenges;
                    {
                        const std::lock_guard lock(promises.Mutex);
                        promises.Challenges.emplace(player, target, challenge);
                    }
                    const Cmd::StartGameChallenge sent{mac, Cmd::MiniGameType::G_FRUIT, challenge, {target}};
                    while (!stop && !Ask<Cmd::Default_out>("game_challenge", sent, &chance)) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    }
                    const Cmd::UploadGameResult answer{Mac(target), Cmd::MiniGameType::G_FRUIT, 7, player, challenge};
                    while (!stop && !Ask<Cmd::Default_out>("upload_result", answer, &chance)) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    }
                    heard = true;
                    break;
                }
            }
            if (heard) {
                ++answered;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
    };

    std::vector<std::thread> games;
    for (int player = FirstPlayer; player < FirstPlayer + Players; ++player) games.emplace_back(play, player, player);
    std::mt19937 chance(7);
    for (int kill = 0; kill < 8; ++kill) {
        // Under way: some answers given since the last start.
        const int before = answered;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (answered < before + 20 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_GE(answered, before + 20) << "the server answers again after kill " << kill;
        std::this_thread::sleep_for(std::chrono::milliseconds(chance() % 150));
        m_server.Kill();
        const std::string said = m_server.Start();
        EXPECT_THAT(said, testing::HasSubstr("Listening on"));
        if (said.find("Listening on") == std::string::npos) break;
    }
    stop = true;
    for (std::thread& game : games) game.join();
    m_server.Kill();
    ASSERT_THAT(m_server.Start(), testing::HasSubstr("Listening on"));

    for (int player = FirstPlayer; player < FirstPlayer + Players; ++player) {
        const std::string mac = Mac(player);
        SCOPED_TRACE(player);
        for (const auto& [code, times] : promises.CodesPaid[player]) {
            EXPECT_EQ(times, 1) << code;
            EXPECT_EQ(Surely<Cmd::ResultExchange>("code_exchange", Cmd::ExchangeSend{mac, code}).status,
                      Status::FAILURE)
                << code;
        }
        for (const auto& [signed_, times] : promises.DaysSigned[player]) EXPECT_EQ(times, 1) << "day " << signed_;

        const auto friends = Surely<Cmd::ReturnFriendList>("get_friend_list", Cmd::GetFriendList{mac});
        EXPECT_GE(friends.myEggNum, promises.EggsGiven[player]);
        EXPECT_LE(friends.myEggNum, promises.EggsSent[player]);
        std::set<int> listed;
        for (const Cmd::FriendInfo& row : friends.friendInfo) listed.insert(row.id);
        for (int followed : promises.Followed[player]) EXPECT_TRUE(listed.contains(followed)) << "follows " << followed;

        const auto copy = Surely<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{mac});
        if (promises.BackupAnswered.contains(player)) {
            ASSERT_TRUE(copy.message);
            EXPECT_GE(copy.message->coin, promises.BackupAnswered[player]);
            EXPECT_LE(copy.message->coin, promises.BackupSent[player]);
            EXPECT_EQ(copy.message->name, "v" + std::to_string(copy.message->coin));
        }
        for (const auto& mail : Surely<Cmd::ReturnEmailList>("get_email_list", Cmd::GetEmail{mac, true}).lists) {
            promises.MailsHandedOut[player].insert(mail.mail_id.value_or(""));
        }
        EXPECT_EQ(promises.MailsHandedOut[player].size(), 1u);

        const auto board = Surely<Cmd::ReturnRankMiniGameInfo>(
            "sort_mini", Cmd::GetRankMiniGameInfo{mac, Cmd::RankType::RANK_MINI_MOLE, 0});
        ASSERT_TRUE(board.message);
        EXPECT_GE(board.message->myGameNum, promises.BestAnswered[player]);
        EXPECT_LE(board.message->myGameNum, promises.BestSent[player]);
    }

    // Each challenge, and each answer to one, is announced once, though asked again after a kill.
    std::map<std::tuple<int, int, int>, int> announced;
    for (int player = FirstPlayer; player < FirstPlayer + Players; ++player) {
        // As a game takes them: each once, however often the server hands it out again.
        std::map<std::string, int> taken;
        for (bool more = true; more;) {
            const auto notices =
                Surely<Cmd::FriendMsgInfo>("get_notify", Cmd::RequestFriendMsg{Mac(player), true}).msgs;
            more = false;
            std::map<std::string, int> inAnswer;
            for (const Cmd::FriendMessage& notice : notices) {
                const std::string bytes = Protocol::ProtoBufSerialize(notice);
                if (++inAnswer[bytes] <= taken[bytes]) continue;
                more = true;
                if (notice.type == Cmd::FriendMsgType::F_CHALLENGE) {
                    ++announced[{notice.visitId, player, Records::FromJson<Notes::Score>(notice.jsonExtend)->score}];
                } else if (notice.type == Cmd::FriendMsgType::F_RESULT) {
                    const auto result = Records::FromJson<Notes::Result>(notice.jsonExtend);
                    ++announced[{player, notice.visitId, -result->my_score}];
                }
            }
            for (const auto& [bytes, count] : inAnswer) taken[bytes] = std::max(taken[bytes], count);
        }
    }
    for (const auto& [challenge, times] : announced) {
        const auto [challenger, target, score] = challenge;
        if (challenger < FirstPlayer || target < FirstPlayer) continue;
        EXPECT_EQ(times, 1) << challenger << " to " << target << (score < 0 ? ", answered, " : ", ") << std::abs(score);
        EXPECT_TRUE(promises.Challenges.contains({challenger, target, std::abs(score)}));
    }
    EXPECT_GT(answered.load(), 8 * 20);
}

// What a kill in the middle of a write, or a disk that lost its last writes, can leave of the file: the server says so
// in plain words, keeps the damaged file aside and serves from a new one as for a first start, never from the
// damaged one. A log cut short or spoiled is only the part of the last writes that never finished: the rest stays.
TEST_F(KilledServerTest, StartsAfreshAndSaysSoOnADatabaseCutShortOrFilledWithGarbage) {
    const std::filesystem::path file = m_folder.Path() / "server.db";
    const auto spoil = [](const std::filesystem::path& path, size_t from, size_t size) {
        std::string bytes = Files::Read(path).value();
        std::mt19937 chance(3);
        for (size_t at = from; at < std::min(from + size, bytes.size()); ++at) bytes[at] = static_cast<char>(chance());
        Files::Write(path, bytes);
    };
    const struct {
        const char* name;
        std::function<void()> damage;
        bool keepsTheData;
    } cases[] = {
        {"cut short", [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }, false},
        {"garbage throughout", [&] { spoil(file, 0, std::filesystem::file_size(file)); }, false},
        {"garbage in the middle", [&] { spoil(file, 4 * 4096, 3 * 4096); }, false},
        {"a log of garbage", [&] { Files::Write(file.string() + "-wal", std::string(40'000, '\x5a')); }, true},
    };
    for (const auto& [name, damage, keepsTheData] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(m_folder.Path());
        std::filesystem::create_directories(m_folder.Path());
        ASSERT_THAT(m_server.Start(), testing::HasSubstr("Listening on"));
        Cmd::UserInfo account;
        account.name = "小河马";
        Surely<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7", account});
        const auto welcome = Surely<Cmd::ReturnEmailList>("get_email_list", Cmd::GetEmail{"7", true});
        ASSERT_EQ(welcome.lists.size(), 1u);
        m_server.Stop();
        ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));
        damage();

        const std::string said = m_server.Start();
        ASSERT_THAT(said, testing::HasSubstr("Listening on"));
        const auto mails = Surely<Cmd::ReturnEmailList>("get_email_list", Cmd::GetEmail{"7", true});
        const auto copy = Surely<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7"});
        if (keepsTheData) {
            EXPECT_THAT(said, testing::Not(testing::HasSubstr("could not be read")));
            ASSERT_TRUE(copy.message);
            EXPECT_EQ(copy.message->name, "小河马");
            // The welcome again, under its own id, which the game has taken already.
            ASSERT_EQ(mails.lists.size(), 1u);
            EXPECT_EQ(mails.lists[0].mail_id, welcome.lists[0].mail_id);
        } else {
            EXPECT_THAT(said, testing::HasSubstr("The server's database could not be read and was moved to " +
                                                 file.string() + ".damaged-1"));
            EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
            EXPECT_FALSE(copy.message);
            EXPECT_EQ(mails.lists.size(), 1u);
        }
        // Sound from here on: a kill now loses nothing more.
        Surely<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"8", account});
        m_server.Kill();
        ASSERT_THAT(m_server.Start(), testing::Not(testing::HasSubstr("could not be read")));
        EXPECT_TRUE(Surely<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"8"}).message);
        m_server.Stop();
    }
}

}  // namespace
}  // namespace tuvo

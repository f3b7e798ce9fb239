#include <arpa/inet.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <tuple>

#include "data/files/MD5Tool.h"
#include "net/messages/Account.h"
#include "net/messages/PetWorld.h"
#include "net/messages/Protocol.h"
#include "net/messages/Social.h"
#include "server/ServerFixture.h"

namespace tuvo {
namespace {

using Cmd::Status;

using GameServerTest = ServerFixture;

TEST_F(GameServerTest, KeepsEachPlayersAccountAndSignInAcrossRestarts) {
    EXPECT_FALSE(Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7"}).message);
    EXPECT_EQ(Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{"7"}).signininfo->signinId, 0);
    m_now += 500;
    Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7", Cmd::UserInfo{"小河马", "12.5", 300}});
    EXPECT_EQ(Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{"7", Cmd::SigninInfo{103, "5"}}).status, Status::SUCCESS);
    Restart();

    const auto copy = Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7"});
    EXPECT_EQ(copy.id, 7);
    EXPECT_EQ(copy.time, "1900000500");
    EXPECT_EQ(copy.message->name, "小河马");
    EXPECT_EQ(copy.message->reg_time, "1900000000");
    const auto record = Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{"7"});
    EXPECT_EQ(record.status, Status::MESSAGE);
    EXPECT_EQ(record.signininfo->signinId, 103);
    EXPECT_FALSE(Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"8"}).message);
}

// A device of an account backs up its own profile over the one that another device of the account backed up: the
// profile is the later one, but what either paid for stays bought.
TEST_F(GameServerTest, KeepsWhatAnyDeviceOfTheAccountPaidForInTheLaterBackup) {
    const auto upload = [this](Cmd::UserInfo account) {
        Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7", std::move(account)});
        return *Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7"}).message;
    };
    Cmd::UserInfo tablet{.name = "平板", .coin = 10, .isDoubleCoin = true, .vip = true};
    tablet.photoUserBought = R"({"Data":[3001]})";
    tablet.isBuyPaint = true;
    tablet.giftUserInfo = R"({"Bought":["700010"],"Dates":[50,0]})";
    tablet.petInfo =
        R"({"BarnInfo":{"BarnLevel":1003,"Items":[{"Id":1,"Num":9}]},"FarmInfo":[0,1,0],"PastureInfo":[1,0],)"
        R"("ParkInfo":[7],"IsAllUnLock":1,"PastureUnLock":[1,1],"ParkLandOpen":[5],"FarmGameOpen":[3]})";
    upload(tablet);

    Cmd::UserInfo phone{.name = "手机", .coin = 7};
    phone.photoUserBought = R"({"Data":[3002]})";
    phone.giftUserInfo = R"({"Bought":["700011"],"Dates":[20,90,5]})";
    phone.petInfo =
        R"({"BarnInfo":{"BarnLevel":1001,"Items":[]},"FarmInfo":[1,0,0,0],"PastureInfo":[0,0],"ParkInfo":[],)"
        R"("IsAllUnLock":0,"PastureUnLock":[0,0],"ParkLandOpen":[6],"FarmGameOpen":[]})";
    const Cmd::UserInfo copy = upload(phone);
    EXPECT_EQ(std::tuple(copy.name, copy.coin), std::tuple(std::optional<std::string>("手机"), 7));
    EXPECT_TRUE(copy.vip && copy.isDoubleCoin && copy.isBuyPaint);
    EXPECT_EQ(copy.photoUserBought, R"({"Data":[3002,3001]})");
    EXPECT_EQ(copy.giftUserInfo, R"({"Bought":["700011","700010"],"Dates":[50,90,5]})");
    // In the outdoor world, what was opened early or bought; its barn and its rides are the phone's.
    EXPECT_EQ(copy.petInfo,
              R"({"BarnInfo":{"BarnLevel":1001,"Items":[]},"FarmInfo":[1,1,0,0],"PastureInfo":[1,0],"ParkInfo":[],)"
              R"("IsAllUnLock":1,"PastureUnLock":[1,1],"ParkLandOpen":[6,5],"FarmGameOpen":[3]})");

    // A game that sends none of them, or a part that cannot be read, keeps what was bought or is kept as it came.
    const Cmd::UserInfo older = upload(Cmd::UserInfo{.name = "旧版"});
    EXPECT_TRUE(older.vip && older.isBuyPaint);
    EXPECT_EQ(older.photoUserBought, R"({"Data":[3002,3001]})");
    EXPECT_EQ(older.giftUserInfo, R"({"Bought":["700011","700010"],"Dates":[50,90,5]})");
    Cmd::UserInfo garbled;
    garbled.photoUserBought = "[3003";
    EXPECT_EQ(upload(garbled).photoUserBought, "[3003");
}

// Two devices of one account: each day is signed, and paid, once, by whichever device asks first.
TEST_F(GameServerTest, SignsEachDayOnceForAllTheDevicesOfAnAccount) {
    const auto sign = [this](int step, int64_t at) {
        return Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{"7", Cmd::SigninInfo{step, std::to_string(at)}});
    };
    const int64_t day = 86'400;
    const int64_t today = m_now;
    ASSERT_EQ(sign(101, today).status, Status::SUCCESS);
    // The server's time, the time at which a device asked, and the record that the reply carries.
    const struct {
        int step;
        int64_t now;
        int64_t at;
        Status status;
        int recorded;
    } cases[] = {{101, today + 60, today + 60, Status::FAILURE, 101},
                 {102, today + 90, today - day, Status::FAILURE, 101},
                 // A tablet whose clock is a day ahead asks tomorrow's today, which is signed.
                 {102, today + 120, today + day, Status::FAILURE, 101},
                 {102, today + day, today + day, Status::SUCCESS, 102},
                 {103, today + day + 60, today + day + 60, Status::FAILURE, 102},
                 // Asked a day ahead on a day that is not signed yet, it signs that day and no other.
                 {103, today + 2 * day, today + 3 * day, Status::SUCCESS, 103},
                 {104, today + 3 * day, today + 3 * day, Status::SUCCESS, 104}};
    for (const auto& [step, now, at, status, recorded] : cases) {
        m_now = now;
        const auto reply = sign(step, at);
        EXPECT_EQ(reply.status, status) << step << " at " << at;
        EXPECT_EQ(reply.signininfo->signinId, recorded) << step << " at " << at;
    }
    EXPECT_EQ(Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{"7"}).signininfo->signinId, 104);
    // Another account signs on its own.
    EXPECT_EQ(Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{"8", Cmd::SigninInfo{101, std::to_string(m_now)}}).status,
              Status::SUCCESS);
}

// A tablet whose clock is a day ahead: its sign-in counts for the server's day, as the phone of the account hears.
TEST_F(GameServerTest, ASignInAskedOnAClockAheadIsTheServersDayToTheOtherDevices) {
    const int64_t day = 86'400;
    const int64_t today = m_now;
    const Cmd::SigninInfo ahead{101, std::to_string(today + day)};
    EXPECT_EQ(Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{"7", ahead}).status, Status::SUCCESS);
    // Asked again after its answer was lost, it is the tablet's own, which hears it back as it asked it.
    const auto again = Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{"7", ahead});
    EXPECT_EQ(again.status, Status::FAILURE);
    EXPECT_EQ(again.signininfo->lastTime, ahead.lastTime);
    EXPECT_EQ(Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{"7"}).signininfo->lastTime, std::to_string(today));
    m_now = today + day;
    EXPECT_EQ(Ask<Cmd::ReturnSignin>("signin", Cmd::SetSignin{"7", Cmd::SigninInfo{102, std::to_string(m_now)}}).status,
              Status::SUCCESS);
}

TEST_F(GameServerTest, RedeemsACodeOncePerPlayerInAnyCase) {
    const auto redeem = [this](const char* player, const char* code) {
        const auto reply = Ask<Cmd::ResultExchange>("code_exchange", Cmd::ExchangeSend{player, code});
        return std::pair(reply.status, reply.items.size());
    };
    EXPECT_EQ(redeem("7", "tuvo"), std::pair(Status::SUCCESS, size_t{2}));
    // Refused, with what it pays: a game that asked again after its answer was lost pays that once.
    const auto again = Ask<Cmd::ResultExchange>("code_exchange", Cmd::ExchangeSend{"7", "TUVO"});
    EXPECT_EQ(again.status, Status::FAILURE);
    EXPECT_EQ(again.info, "这个兑换码你已经用过啦");
    EXPECT_EQ(again.items.size(), 2u);
    EXPECT_EQ(redeem("8", "Tuvo"), std::pair(Status::SUCCESS, size_t{2}));
    EXPECT_EQ(redeem("8", "'; DROP TABLE players; --"), std::pair(Status::FAILURE, size_t{0}));
}

// Only the first refusal of a used code carries what it pays, for the game whose first answer was lost: a later ask
// may come from another device of the account, whose own first ask never arrived, and a device that began on the
// account after the code was used is never owed it.
TEST_F(GameServerTest, ARefusalCarriesWhatAUsedCodePaysOnceAndNotToAnInstallBegunSince) {
    const auto carried = [this](const char* player, const char* code) {
        const auto reply = Ask<Cmd::ResultExchange>("code_exchange", Cmd::ExchangeSend{player, code});
        return std::pair(reply.status, reply.items.size());
    };
    const auto begin = [this](const char* player) { Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{player}); };
    EXPECT_EQ(carried("7", "TUVO"), std::pair(Status::SUCCESS, size_t{2}));
    EXPECT_EQ(carried("7", "tuvo"), std::pair(Status::FAILURE, size_t{2}));
    EXPECT_EQ(carried("7", "TUVO"), std::pair(Status::FAILURE, size_t{0}));
    Restart();
    EXPECT_EQ(carried("7", "TUVO"), std::pair(Status::FAILURE, size_t{0}));

    EXPECT_EQ(carried("8", "TUVO"), std::pair(Status::SUCCESS, size_t{2}));
    begin("8");
    EXPECT_EQ(carried("8", "TUVO"), std::pair(Status::FAILURE, size_t{0}));
    // A code used after the beginning is owed once, as before.
    EXPECT_EQ(carried("8", "PICNIC"), std::pair(Status::SUCCESS, size_t{6}));
    EXPECT_EQ(carried("8", "PICNIC"), std::pair(Status::FAILURE, size_t{6}));
}

// Two devices of one account ask the same code: only the ask that used it, asked again, is refused with its pay.
TEST_F(GameServerTest, RefusesAUsedCodeWithItsPayOnlyToTheAskThatUsedIt) {
    const auto items = [this](const char* player, const char* code, const char* ask) {
        return Ask<Cmd::ResultExchange>("code_exchange", Cmd::ExchangeSend{player, code, "", ask}).items.size();
    };
    EXPECT_EQ(items("7", "PICNIC", "tablet"), 6u);
    const std::tuple<const char*, const char*, const char*, size_t> cases[] = {
        {"7", "PICNIC", "phone", 0},   // the account's other device, whose own ask never arrived
        {"7", "picnic", "tablet", 6},  // the ask that used it, asked again, its answer lost
        {"7", "PICNIC", "", 0},        // a game that does not say which ask, once the pay went with a refusal
        {"8", "PICNIC", "phone", 6},   // another account, which uses it
        {"8", "PICNIC", "tablet", 0},
    };
    for (const auto& [player, code, ask, count] : cases) EXPECT_EQ(items(player, code, ask), count) << player << ask;
    // A code used by an ask that said nothing of itself goes with the first refusal, whichever ask it answers.
    EXPECT_EQ(items("9", "TUVO", ""), 2u);
    EXPECT_EQ(items("9", "TUVO", "phone"), 2u);
    // The ask that used it is owed it though another device began on the account since.
    EXPECT_EQ(items("10", "PICNIC", "tablet"), 6u);
    Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"10"});
    EXPECT_EQ(items("10", "PICNIC", "phone"), 0u);
    EXPECT_EQ(items("10", "PICNIC", "tablet"), 6u);
}

// An earlier server paid each code that it used with its answer, and its games never asked one again: on its file a
// refusal of such a code carries nothing, also to a device of the account whose first ask of it found the server
// down, and the codes used since pay as ever.
TEST_F(GameServerTest, ACodeUsedOnTheFileOfAnEarlierServerIsPaidNoMore) {
    m_server.reset();
    std::filesystem::remove_all(m_folder.Path());
    std::filesystem::create_directories(m_folder.Path());
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((m_folder.Path() / "server.db").c_str(), &database), SQLITE_OK);
    const char* earlier =
        "CREATE TABLE used_codes (player INTEGER, code BLOB, PRIMARY KEY (player, code));"
        "INSERT INTO used_codes VALUES (7, CAST('PICNIC' AS BLOB));";
    EXPECT_EQ(sqlite3_exec(database, earlier, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    Restart();
    const auto items = [this](const char* code, const char* ask) {
        return Ask<Cmd::ResultExchange>("code_exchange", Cmd::ExchangeSend{"7", code, "", ask}).items.size();
    };
    EXPECT_EQ(items("PICNIC", "tablet"), 0u);
    EXPECT_EQ(items("PICNIC", ""), 0u);
    EXPECT_EQ(items("TUVO", "tablet"), 2u);
    Restart();
    EXPECT_EQ(items("TUVO", "tablet"), 2u) << "the ask that used it, asked again, its answer lost";
    EXPECT_EQ(items("PICNIC", "tablet"), 0u);
}

TEST_F(GameServerTest, ReportsEachOpenedShareLinkOnceWhenTheGameSignedIt) {
    const auto shares = [this] { return Ask<Cmd::ReturnShareBak>("share", Cmd::SetUserBak{"7"}); };
    const auto open = [this](const std::string& mac, const std::string& time, const std::string& token) {
        EXPECT_TRUE(Fetch(Format("Dorve/index.html?mac={}&timestamp={}&token={}", mac, time, token)));
    };
    const auto token = [](const std::string& mac, const std::string& time) {
        return MD5Tool::GetMd5Hash(time + MD5Tool::GetMd5Hash(mac + "hippopond"));
    };
    EXPECT_EQ(shares().current_times, 0);
    for (const char* time : {"100", "100", "200"}) open("7", time, token("7", time));
    // Made up, or made for someone else or another time: they show the page and pay nobody.
    open("7", "300", "");
    open("7", "300", token("8", "300"));
    open("7", "300", token("7", "301"));
    open("7", "300", MD5Tool::GetMd5Hash("300" + MD5Tool::GetMd5Hash("7")));
    EXPECT_EQ(shares().current_times, 2);

    m_now += 86'400;
    const auto later = shares();
    EXPECT_EQ(std::tuple(later.all_times, later.day_times, later.current_times), std::tuple(2, 0, 0));
}

TEST_F(GameServerTest, AnswersBadRequestsWithAnErrorAndChangesNothing) {
    const std::string upload = Protocol::ProtoBufSerialize(Cmd::SetUserBak{"7", Cmd::UserInfo{"name"}});
    EXPECT_FALSE(Fetch("user_bak", upload.substr(0, upload.size() - 1)));
    EXPECT_FALSE(
        Fetch("user_bak", Protocol::ProtoBufSerialize(Cmd::SetUserBak{"7", Cmd::UserInfo{std::string(2 << 20, 'x')}})));
    for (const char* mac : {"", "../7", "-7", "99999999999"}) {
        EXPECT_FALSE(Fetch("user_bak", Protocol::ProtoBufSerialize(Cmd::SetUserBak{mac}))) << mac;
    }
    EXPECT_FALSE(Fetch("no_such_command", upload));
    EXPECT_FALSE(Fetch("../GiftCodes.csv"));

    Ask<Cmd::ReturnFriendInfo>("search_friend", Cmd::SearchFriend{"7"});
    m_now += 500;
    EXPECT_FALSE(Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7"}).message);
    ASSERT_TRUE(Fetch("user_bak", upload));
    EXPECT_EQ(Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7"}).message->reg_time, "1900000500");
}

// A second server on a port that the first holds says why it cannot start, so that the user knows to pick another.
TEST_F(GameServerTest, SaysThatItsPortIsInUse) {
    const std::string url = m_server->Url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    try {
        const GameServer second({{}, std::filesystem::path(Build::SourceFolder) / "content", {}, port});
        FAIL() << "a second server listens on port " << port;
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     ("the server cannot listen on port " + std::to_string(port) + ": Address already in use").c_str());
    }
}

TEST_F(GameServerTest, AnswersEveryCommandAndOpensThePetWorldAndTheDollActivity) {
    const char* paths[] = {"init_data",
                           "activity_doll",
                           "submit_address",
                           "code_exchange",
                           "user_bak",
                           "share",
                           "signin",
                           "download/status",
                           "download/log",
                           "download/del",
                           "get_friend_list",
                           "follow_friend",
                           "super_follow_friend ",
                           "unfollow_friend",
                           "search_friend",
                           "get_fans_list",
                           "get_notify",
                           "visit",
                           "pet_visit",
                           "visit_gift",
                           "get_email_list",
                           "home_sms",
                           "pet_bak",
                           "pet_op",
                           "sort_home",
                           "sort_mini",
                           "upload_result",
                           "game_challenge",
                           "delivery/init_data",
                           "delivery/travel",
                           "delivery/add_energy",
                           "delivery/reward",
                           "farm_bak",
                           "farm_visit",
                           "farm_op",
                           "farm_sms"};
    // Every request begins with the caller's id, and every reply with its status.
    const std::string caller = Protocol::ProtoBufSerialize(Cmd::InitData{"7"});
    for (const char* path : paths) {
        const auto reply = Fetch(path, caller);
        ASSERT_TRUE(reply) << path;
        EXPECT_THAT(*reply, testing::StartsWith("\x08")) << path;
    }

    const auto world = Ask<Cmd::ReturnPetInfo>("pet_bak", Cmd::UploadPetInfo{"7", Cmd::PetInfo{}});
    EXPECT_EQ(std::tuple(world.status, world.time), std::tuple(Status::SUCCESS, Cmd::Text("1900000000")));
    const auto doll = Ask<Cmd::ResultChannel>("activity_doll", Cmd::ChannelSend{"7", "m4399"});
    EXPECT_EQ(std::tuple(doll.status, doll.is_show, doll.type), std::tuple(Status::SUCCESS, true, 2));
}

TEST_F(GameServerTest, KnowsThePathWithABlankAndServesPictures) {
    EXPECT_TRUE(Ask<Cmd::Default_out>("super_follow_friend ", Cmd::FollowFriends{"7", {8}}).info);
    EXPECT_THAT(Fetch("tuvo/fm/fm_2.png").value(), testing::StartsWith("\x89PNG"));
    EXPECT_THAT(m_server->RequestedPaths(), testing::ElementsAre("super_follow_friend ", "tuvo/fm/fm_2.png"));
}

// Connections that open and say nothing must not keep a player waiting.
TEST_F(GameServerTest, IdleConnectionsHoldUpNobody) {
    using namespace std::chrono;
    const int port = std::stoi(m_server->Url().substr(m_server->Url().rfind(':') + 1));
    std::vector<int> idle;
    for (int i = 0; i < 100; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        idle.push_back(socket);
    }
    std::this_thread::sleep_for(100ms);
    const auto start = steady_clock::now();
    EXPECT_TRUE(Fetch("init_data", Protocol::ProtoBufSerialize(Cmd::InitData{"7"})));
    EXPECT_LT(steady_clock::now() - start, 500ms);
    for (const int socket : idle) ::close(socket);
}

// Some requests wait behind the curtain with no time-out but this one.
TEST_F(GameServerTest, ClientGivesUpOnSilenceButOnlyAfterTheGamesOwnTimeOuts) {
    using namespace std::chrono;
    m_server->SetHealth(GameServer::Health::Silent);
    const auto start = steady_clock::now();
    EXPECT_FALSE(Fetch("pet_visit", Protocol::ProtoBufSerialize(Cmd::GetVisitUserInfo{"7"})));
    EXPECT_GT(steady_clock::now() - start, 8s);
    EXPECT_LT(steady_clock::now() - start, 30s);
}

TEST_F(GameServerTest, FailsWhileDownAndHoldsItsAnswerWhileSilent) {
    const std::string body = Protocol::ProtoBufSerialize(Cmd::InitData{"7"});
    m_server->SetHealth(GameServer::Health::Down);
    EXPECT_FALSE(Fetch("init_data", body));

    m_server->SetHealth(GameServer::Health::Silent);
    const HttpProc exchange(HttpProc::Fetch, m_server->Url() + "init_data", body);
    while (m_server->RequestedPaths().size() < 2) std::this_thread::yield();
    EXPECT_FALSE(exchange.HasEnded());
    m_server->SetHealth(GameServer::Health::Up);
    exchange.WaitForEnd();
    EXPECT_EQ(exchange.State(), HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED);
}

TEST_F(GameServerTest, OnePathFailsOrWaitsWhileTheOthersAnswerUntilTheWholeChanges) {
    const std::string body = Protocol::ProtoBufSerialize(Cmd::InitData{"7"});
    m_server->SetHealth("init_data", GameServer::Health::Down);
    EXPECT_FALSE(Fetch("init_data", body));
    EXPECT_TRUE(Fetch("tuvo/fm/fm_2.png"));
    m_server->SetHealth("init_data", GameServer::Health::Up);
    EXPECT_TRUE(Fetch("init_data", body));

    m_server->SetHealth("init_data", GameServer::Health::Silent);
    EXPECT_TRUE(m_server->IsAnySilent());
    const HttpProc exchange(HttpProc::Fetch, m_server->Url() + "init_data", body);
    while (m_server->RequestedPaths().size() < 4) std::this_thread::yield();
    EXPECT_TRUE(Fetch("tuvo/fm/fm_2.png"));
    EXPECT_FALSE(exchange.HasEnded());
    m_server->SetHealth(GameServer::Health::Up);
    EXPECT_FALSE(m_server->IsAnySilent());
    exchange.WaitForEnd();
    EXPECT_EQ(exchange.State(), HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED);
}

TEST_F(GameServerTest, CountsEveryPathThoughItKeepsOnlyTheLatest) {
    for (int i = 0; i < 4100; ++i) Fetch("nowhere");
    std::size_t count = 0;
    EXPECT_EQ(m_server->RequestedPaths(&count).size(), 4096u);
    EXPECT_EQ(count, 4100u);
}

}  // namespace
}  // namespace tuvo

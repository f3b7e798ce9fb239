#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "net/HttpProc.h"
#include "net/messages/Mail.h"
#include "net/messages/OnlineFarm.h"
#include "net/messages/Protocol.h"
#include "net/messages/Ranks.h"
#include "net/messages/Social.h"
#include "net/messages/Travel.h"
#include "server/GameServer.h"

// `tuvo-bench server [SECONDS] [CLIENTS] [PAUSE_MS]`: many players at once on the game server, over loopback. Each
// waits PAUSE_MS between its requests, as a game sends a few a second at most.
namespace tuvo {
namespace {

using Clock = std::chrono::steady_clock;

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

// One player's round: what a game asks while its player looks at friends, visits, gives and plays, reads mail,
// visits a farm and looks at an outing.
std::vector<std::pair<std::string, std::string>> Round(int player) {
    const std::string mac = std::to_string(player);
    const int other = player % 2 == 0 ? player + 1 : player - 1;
    return {
        {"get_friend_list", Protocol::ProtoBufSerialize(Cmd::GetFriendList{mac})},
        {"follow_friend", Protocol::ProtoBufSerialize(Cmd::FollowFriend{mac, other})},
        {"get_notify", Protocol::ProtoBufSerialize(Cmd::RequestFriendMsg{mac, true})},
        {"pet_visit", Protocol::ProtoBufSerialize(Cmd::GetVisitUserInfo{mac, 1001})},
        {"visit_gift", Protocol::ProtoBufSerialize(Cmd::GiveGift{mac, 1002, Cmd::GiftType::GIFT_FLOWER})},
        {"sort_mini",
         Protocol::ProtoBufSerialize(Cmd::GetRankMiniGameInfo{mac, Cmd::RankType::RANK_MINI_BIRD, player % 500})},
        {"get_fans_list", Protocol::ProtoBufSerialize(Cmd::GetFansList{mac, 0, 1, 20})},
        {"get_email_list", Protocol::ProtoBufSerialize(Cmd::GetEmail{mac, true})},
        {"farm_visit", Protocol::ProtoBufSerialize(Cmd::VisitFarmInfo{mac, std::to_string(other)})},
        {"delivery/init_data", Protocol::ProtoBufSerialize(Cmd::InitDeliveryData{mac})},
    };
}

}  // namespace

int RunServerBench(int seconds, int clients, int pauseMs) {
    const driver::TemporaryFolder folder;
    const GameServer server(
        GameServer::Options{folder.Path(), std::filesystem::path(engine::Build::SourceFolder) / "content"});
    std::mutex mutex;
    std::vector<double> replies;
    std::atomic<int> failures = 0;
    std::atomic<bool> running = true;
    std::vector<std::thread> players;
    for (int client = 0; client < clients; ++client) {
        players.emplace_back([&, client] {
            std::vector<double> mine;
            const auto round = Round(2'000'000 + client);
            for (size_t step = 0; running; ++step) {
                const auto& [path, body] = round[step % round.size()];
                const auto start = Clock::now();
                const bool answered = HttpProc::Fetch(server.Url() + path, body).has_value();
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (!answered) ++failures;
                std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            }
            const std::lock_guard lock(mutex);
            replies.insert(replies.end(), mine.begin(), mine.end());
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(std::min(seconds, 5)));
    const long early = ResidentKilobytes();
    std::this_thread::sleep_for(std::chrono::seconds(std::max(seconds - 5, 0)));
    const long late = ResidentKilobytes();
    running = false;
    for (std::thread& player : players) player.join();

    std::ranges::sort(replies);
    const auto at = [&](double share) { return replies.empty() ? 0.0 : replies[size_t(share * (replies.size() - 1))]; };
    fmt::print("{} clients for {} s, {} ms apart: {} replies, {} failed\n", clients, seconds, pauseMs, replies.size(),
               failures.load());
    fmt::print("reply time: median {:.2f} ms, 90% {:.2f} ms, 99% {:.2f} ms\n", at(0.5), at(0.9), at(0.99));
    fmt::print("resident memory: {} kB after {} s, {} kB at the end\n", early, std::min(seconds, 5), late);
    return failures == 0 && at(0.5) < 5.0 ? 0 : 1;
}

}  // namespace tuvo

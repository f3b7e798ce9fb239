#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <map>
#include <optional>

#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "net/HttpProc.h"
#include "net/messages/Protocol.h"
#include "net/messages/Social.h"
#include "server/GameServer.h"

namespace tuvo {

// A server on a folder of its own, with a clock that the test moves.
class ServerFixture : public testing::Test {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN);
        Restart();
    }

    void Restart() {
        m_server.reset();
        m_server.emplace(
            GameServer::Options{m_folder.Path(), std::filesystem::path(Build::SourceFolder) / "content", {}, 0, [this] {
                                    return m_now.load();
                                }});
    }

    std::optional<std::string> Fetch(const std::string& path, const std::string& body = {}) {
        return HttpProc::Fetch(m_server->Url() + path, body);
    }

    template <class Reply, class Request>
    Reply Ask(const std::string& path, const Request& request) {
        return Protocol::ProtoBufDeserialize<Reply>(Fetch(path, Protocol::ProtoBufSerialize(request)).value());
    }

    // What a game takes of the items of one answer: those that it has not taken before, for the server hands each out
    // again for a while in case an answer was lost. The same encoding twice in one answer is two items.
    template <class Item>
    std::vector<Item> Fresh(const std::string& list, const std::vector<Item>& items) {
        std::map<std::string, int>& taken = m_taken[list];
        std::map<std::string, int> inAnswer;
        std::vector<Item> fresh;
        for (const Item& item : items) {
            const std::string bytes = Protocol::ProtoBufSerialize(item);
            if (++inAnswer[bytes] > taken[bytes]) fresh.push_back(item);
        }
        for (const auto& [bytes, count] : inAnswer) taken[bytes] = std::max(taken[bytes], count);
        return fresh;
    }

    std::vector<Cmd::FriendMessage> NewNotices(const std::string& player) {
        return Fresh("notices of " + player,
                     Ask<Cmd::FriendMsgInfo>("get_notify", Cmd::RequestFriendMsg{player, true}).msgs);
    }

    driver::TemporaryFolder m_folder;
    std::atomic<int64_t> m_now = 1'900'000'000;
    std::optional<GameServer> m_server;
    std::map<std::string, std::map<std::string, int>> m_taken;
};

}  // namespace tuvo

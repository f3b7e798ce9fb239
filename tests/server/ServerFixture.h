#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <optional>

#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "net/HttpProc.h"
#include "net/messages/Protocol.h"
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

    driver::TemporaryFolder m_folder;
    std::atomic<int64_t> m_now = 1'900'000'000;
    std::optional<GameServer> m_server;
};

}  // namespace tuvo

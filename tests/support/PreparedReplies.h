#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/messages/Protocol.h"
#include "support/GameFixture.h"

namespace tuvo {

// The running game, with a server that gives prepared replies by path and fails where it has none; what the game
// sent is kept until a test takes it.
class PreparedRepliesFixture : public GameFixture {
protected:
    // Given a path and the reply prepared for it, the reply to give.
    using Answer =
        std::function<std::optional<std::string>(const std::string& path, const std::optional<std::string>& prepared)>;

    // From now on the game's requests come here; `answer`, when given, may put another reply in place of a prepared
    // one.
    void TakeRequests(Answer answer = {}) {
        const auto client = [peer = m_peer, answer](const std::string& url, const std::string& body) {
            const std::string path = url.substr(GameNetwork::ServerUrl.size());
            while (peer->IsHeld(path)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::lock_guard lock(peer->Mutex);
            peer->Requests[path].push_back(body);
            return answer ? answer(path, peer->Replies[path]) : peer->Replies[path];
        };
        // Nothing reaches the server at their URL.
        HttpLite::SetClient(client, false);
    }

    // A message, or the bytes themselves.
    template <class Reply>
    void Prepare(const std::string& path, const Reply& reply) {
        const std::lock_guard lock(m_peer->Mutex);
        if constexpr (std::is_same_v<Reply, std::string>)
            m_peer->Replies[path] = reply;
        else
            m_peer->Replies[path] = Protocol::ProtoBufSerialize(reply);
    }
    void Fail(const std::string& path) {
        const std::lock_guard lock(m_peer->Mutex);
        m_peer->Replies[path] = std::nullopt;
    }

    // What the game has sent to `path` since it was last asked, after a moment for the requests to go out.
    template <class Request>
    std::vector<Request> Sent(const std::string& path) {
        Wait(0.2);
        const std::lock_guard lock(m_peer->Mutex);
        std::vector<Request> requests;
        for (const std::string& body : std::exchange(m_peer->Requests[path], {}))
            requests.push_back(Protocol::ProtoBufDeserialize<Request>(body));
        return requests;
    }
    // Replies to `path` wait until `Release`, and the frames go on meanwhile: the host waits for no exchange on a
    // silent path, and for every other exchange as ever, so that their replies come in the frame they would.
    void Hold(const std::string& path) {
        {
            const std::lock_guard lock(m_peer->Mutex);
            m_peer->Held.insert(path);
        }
        Play("server silent " + path);
    }
    void Release() {
        {
            const std::lock_guard lock(m_peer->Mutex);
            m_peer->Held.clear();
        }
        Play("server up");
    }
    void TearDown() override {
        {
            const std::lock_guard lock(m_peer->Mutex);
            m_peer->Held.clear();
        }
        GameFixture::TearDown();
    }

    void ForgetRequests() {
        const std::lock_guard lock(m_peer->Mutex);
        m_peer->Requests.clear();
    }

private:
    struct Peer {
        std::mutex Mutex;
        std::map<std::string, std::optional<std::string>> Replies;
        std::map<std::string, std::vector<std::string>> Requests;
        std::set<std::string> Held;

        bool IsHeld(const std::string& path) {
            const std::lock_guard lock(Mutex);
            return Held.contains(path);
        }
    };
    std::shared_ptr<Peer> m_peer = std::make_shared<Peer>();
};

}  // namespace tuvo

#pragma once

#include <mutex>

#include "core/Main.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/messages/Protocol.h"
#include "support/GameFixture.h"

namespace tuvo {

// The running game, with a server that gives prepared replies and fails where it has none.
class SocialFixture : public GameFixture {
protected:
    void Start() {
        Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
        HttpLite::SetClient([peer = m_peer](const std::string& url, const std::string& body) {
            const std::string path = url.substr(GameNetwork::ServerUrl.size());
            const std::lock_guard lock(peer->Mutex);
            peer->Requests[path].push_back(body);
            return peer->Replies[path];
        });
    }

    template <class Reply>
    void Prepare(const std::string& path, const Reply& reply) {
        const std::lock_guard lock(m_peer->Mutex);
        m_peer->Replies[path] = Protocol::ProtoBufSerialize(reply);
    }

    template <class Request>
    std::vector<Request> Sent(const std::string& path) {
        Wait(0.2);
        const std::lock_guard lock(m_peer->Mutex);
        std::vector<Request> requests;
        for (const std::string& body : std::exchange(m_peer->Requests[path], {}))
            requests.push_back(Protocol::ProtoBufDeserialize<Request>(body));
        return requests;
    }

private:
    struct Peer {
        std::mutex Mutex;
        std::map<std::string, std::optional<std::string>> Replies;
        std::map<std::string, std::vector<std::string>> Requests;
    };
    std::shared_ptr<Peer> m_peer = std::make_shared<Peer>();
};

}  // namespace tuvo

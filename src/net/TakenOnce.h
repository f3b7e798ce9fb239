#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "net/messages/Protocol.h"

namespace tuvo {

// What the server hands out again at each ask for a while, as it cannot know that an answer arrived: a friend's notice,
// a farm message. Each is known by its encoding and taken once, however often it comes. The same encoding twice in one
// answer is two of them, as two eggs of one friend in one second, and a third one at a later ask is one more.
class TakenOnce {
public:
    // `most` encodings are remembered, the ones taken or seen again last.
    TakenOnce(std::string key, std::size_t most) : m_key(std::move(key)), m_most(most) {}

    const std::string& Key() const { return m_key; }

    // For each encoding of one answer, in order, whether it is new; the new ones are remembered at once.
    std::vector<bool> Take(const std::vector<std::string>& encodings) const;
    // The messages of one answer that are new, in order, each known by its whole encoding.
    template <class Message>
    std::vector<Message> TakeNew(const std::vector<Message>& answer) const {
        std::vector<std::string> encodings;
        for (const Message& message : answer) encodings.push_back(Protocol::ProtoBufSerialize(message));
        const std::vector<bool> fresh = Take(encodings);
        std::vector<Message> taken;
        for (std::size_t i = 0; i < answer.size(); ++i) {
            if (fresh[i]) taken.push_back(answer[i]);
        }
        return taken;
    }

private:
    std::string m_key;
    std::size_t m_most;
};

}  // namespace tuvo

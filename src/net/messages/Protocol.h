#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/FieldType.h"

namespace tuvo {

// A message that cannot be encoded, or bytes that are no valid encoding.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns any described message into Protocol Buffers bytes and back. An enum on its own travels as field 1.
// Holds no state, so any thread may use it.
namespace CmdSerializer {
std::string Write(const engine::FieldType& type, const void* message);
// Merges the bytes into the message.
void Read(const engine::FieldType& type, void* message, std::string_view bytes);
}  // namespace CmdSerializer

// The body of a request or reply is one message with nothing around it. Both throw ProtocolError.
namespace Protocol {

template <class Message>
std::string ProtoBufSerialize(const Message& message) {
    return CmdSerializer::Write(engine::TypeOf<Message>(), &message);
}

template <class Message>
Message ProtoBufDeserialize(std::string_view bytes) {
    Message message{};
    CmdSerializer::Read(engine::TypeOf<Message>(), &message, bytes);
    return message;
}

}  // namespace Protocol
}  // namespace tuvo

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Fields;
}

// The messages of the game server. Their names and those of their fields are the protocol's own. `mac` is the
// player's user id, `info` the server's reason for a refusal, and times are decimal Unix seconds.
//
// In a `Describe`, a field listed with `Add` is always written and one listed with `Optional` only when it differs
// from its default.
namespace tuvo::Cmd {

// A required text: the wire tells one that was never set from an empty one.
using Text = std::optional<std::string>;

// The fields that a newer peer sent and this schema does not know. They are written again as they came.
struct UnknownFields {
    std::string Bytes;
};

// MESSAGE means that the reply carries the data that was asked for.
enum class Status { FAILURE, SUCCESS, MESSAGE };
constexpr std::string_view EnumNames(Status) { return "FAILURE SUCCESS MESSAGE"; }

// The reply of commands that return no data.
struct Default_out {
    Status status{};
    Text info{};
    std::string message{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

// An item id and a count; also the reward pair of the whole game.
struct ExchangeItem {
    int id = 0;
    int num = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

}  // namespace tuvo::Cmd

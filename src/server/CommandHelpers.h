#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/messages/Common.h"

// Small pieces that every group of the server's commands uses.
namespace tuvo {

using Cmd::Status;

// Nothing tells the server that an answer arrived, so a friend's notice or a farm message goes again with each answer
// for a week after the first, and the game takes each once: one lost on its way, as when the server died before it
// left or the game closed as it came, would lose a follow, a challenge or a steal, or a help to the farm or its news.
constexpr std::int64_t HandedAgainFor = 7 * 86'400;

template <class Number>
std::optional<Number> ParsePositive(const std::string& text) {
    Number value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value <= 0) return std::nullopt;
    return value;
}

inline std::string TextOf(const std::optional<std::string>& text) { return text.value_or(""); }

// Each slot of a list of lands by its id, the first of an id counting, so that a long list on a huge world is looked up
// in no more time than it takes to read.
template <class Lands>
auto SlotsById(Lands& lands) {
    std::unordered_map<int, decltype(&*lands.begin())> slots;
    for (auto& land : lands) slots.emplace(land.id, &land);
    return slots;
}

// The same crop stands where it stood: the same seed, sown at the same time.
template <class Build>
bool IsSameCrop(const Build& one, const Build& other) {
    return one.id == other.id && TextOf(one.plantTime) == TextOf(other.plantTime);
}

template <class Reply>
Reply ReplyWith(Status status, const char* info = "") {
    Reply reply;
    reply.status = status;
    reply.info = info;
    return reply;
}

}  // namespace tuvo

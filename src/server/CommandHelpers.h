#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "net/messages/Common.h"

// Small pieces that every group of the server's commands uses.
namespace tuvo {

using Cmd::Status;

template <class Number>
std::optional<Number> ParsePositive(const std::string& text) {
    Number value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value <= 0) return std::nullopt;
    return value;
}

inline std::string TextOf(const std::optional<std::string>& text) { return text.value_or(""); }

template <class Reply>
Reply ReplyWith(Status status, const char* info = "") {
    Reply reply;
    reply.status = status;
    reply.info = info;
    return reply;
}

}  // namespace tuvo

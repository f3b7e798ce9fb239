#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace tuvo {

// A blocking GET whose body is handed over as it arrives. For worker threads.
struct HttpStream {
    enum class Result { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

    std::string Url;
    std::int64_t From = 0;  // above 0, only the bytes from here on are asked for
    // Before the body of a successful reply: its length, and whether the server kept to the range.
    std::function<void(std::int64_t length, bool isPartial)> OnReply;
    // False fails the transfer.
    std::function<bool(std::string_view bytes)> OnBytes;

    // A reply with a status outside 200 to 299 is an error, and its body is not handed over.
    Result Run(std::stop_token stop) const;
};

constexpr std::string_view EnumNames(HttpStream::Result) {
    return "Finished Error Aborted ConnectionTimedOut TimedOut";
}

}  // namespace tuvo

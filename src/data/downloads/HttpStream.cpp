/*
 * Runs one GET on the calling thread and turns its outcome into a Result. Run splits the URL, then
 * hands a successful reply to OnReply and its body piece by piece to OnBytes. A stop request from
 * another thread interrupts it.
 */
#include "data/downloads/HttpStream.h"

#include <httplib.h>

#include "framework/Prelude.h"

namespace tuvo {
namespace {

constexpr int PartialContent = 206;

}  // namespace

HttpStream::Result HttpStream::Run(std::stop_token stop) const {
    using Time = std::chrono::steady_clock;
    const std::chrono::seconds patience(Settings::GetInt("download.timeout", 20));
    const std::size_t scheme = Url.find("://");
    if (!Url.starts_with("http") || scheme == Url.npos) return Result::Error;
    const std::size_t path = Url.find('/', scheme + 3);
    httplib::Client client(Url.substr(0, path));
    if (!client.is_valid()) return Result::Error;
    client.set_follow_location(true);
    client.set_connection_timeout(patience);
    client.set_read_timeout(patience);
    // Registered before the check below, so an earlier stop is seen there and a later one ends a
    // blocked read.
    const std::stop_callback interrupt(stop, [&] { client.stop(); });
    if (stop.stop_requested()) return Result::Aborted;

    httplib::Headers headers{{"Cache-Control", "no-cache"}};
    if (From > 0) headers.emplace("Range", Format("bytes={}-", From));
    Time::time_point lastHeard = Time::now();
    const auto onReply = [&](const httplib::Response& reply) {
        if (reply.status / 100 != 2) return false;
        OnReply(ParseLong(reply.get_header_value("Content-Length")).value_or(0), reply.status == PartialContent);
        return true;
    };
    const auto onBytes = [&](const char* bytes, std::size_t count) {
        lastHeard = Time::now();
        return !stop.stop_requested() && OnBytes({bytes, count});
    };
    const httplib::Result result = client.Get(path == Url.npos ? "/" : Url.substr(path), headers, onReply, onBytes);

    if (stop.stop_requested()) return Result::Aborted;
    if (result) return result->status / 100 == 2 ? Result::Finished : Result::Error;
    if (result.error() == httplib::Error::ConnectionTimeout) return Result::ConnectionTimedOut;
    // lastHeard moves with each piece of the body, so a failure after `patience` without one
    // counts as a timeout.
    return Time::now() - lastHeard >= patience ? Result::TimedOut : Result::Error;
}

}  // namespace tuvo

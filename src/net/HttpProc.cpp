#include "net/HttpProc.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace tuvo {
namespace {

// Longer than any time-out of the game's own, yet finite: some requests wait behind the curtain without one.
std::atomic<time_t> s_timeOutSeconds = 12;
constexpr std::string_view Scheme = "http://";
constexpr int DefaultPort = 80;
constexpr size_t MaxReplySize = 16 << 20;

}  // namespace

struct HttpProc::Result {
    std::string Body;
    std::atomic<HttpState> State = HttpState::E_HTTP_STATE_DOWNLOADING;
};

std::optional<std::string> HttpProc::Fetch(const std::string& url, const std::string& body) {
    const size_t pathStart = url.find('/', Scheme.size());
    if (!url.starts_with(Scheme) || pathStart == std::string::npos) return std::nullopt;
    const std::string server = url.substr(Scheme.size(), pathStart - Scheme.size());
    const size_t colon = server.find(':');

    httplib::Client client(server.substr(0, colon),
                           colon == std::string::npos ? DefaultPort : std::atoi(server.c_str() + colon + 1));
    const time_t timeOut = s_timeOutSeconds.load(std::memory_order_relaxed);
    client.set_connection_timeout(timeOut);
    client.set_read_timeout(timeOut);
    client.set_write_timeout(timeOut);
    client.set_tcp_nodelay(true);

    std::string reply;
    httplib::Request request;
    request.method = body.empty() ? "GET" : "POST";
    request.path = url.substr(pathStart);  // the client writes a blank as %20
    // No header of the game's own: the server reads the command from the path and the message from the body.
    request.body = body;
    request.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
        return reply.append(data, size).size() <= MaxReplySize;
    };

    const httplib::Result result = client.send(request);
    if (!result || result->status / 100 != 2) return std::nullopt;
    return reply;
}

void HttpProc::SetTimeOut(std::chrono::seconds most) { s_timeOutSeconds = most.count(); }

HttpProc::HttpProc(Client client, std::string url, std::string body) : m_result(std::make_shared<Result>()) {
    std::thread([result = m_result, client = std::move(client), url = std::move(url), body = std::move(body)] {
        HttpState state = HttpState::E_HTTP_STATE_ERROR;
        try {
            if (auto reply = client(url, body)) {
                result->Body = std::move(*reply);
                state = HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED;
            }
        } catch (const std::exception&) {
            // A reply that the client chokes on is one more failed exchange.
        }
        result->State.store(state, std::memory_order_release);
        result->State.notify_all();
    }).detach();
}

HttpState HttpProc::State() const { return m_result->State.load(std::memory_order_acquire); }

void HttpProc::WaitForEnd() const {
    m_result->State.wait(HttpState::E_HTTP_STATE_DOWNLOADING, std::memory_order_acquire);
}

const std::string& HttpProc::Reply() const { return m_result->Body; }

}  // namespace tuvo

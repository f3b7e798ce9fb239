/*
 * Sends requests through HttpProc::Fetch to a local server that records them, and compares the
 * headers with those of a plain httplib client. The server runs on a thread of its own for the
 * lifetime of the recorder.
 */
#include "net/HttpProc.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <mutex>
#include <thread>

namespace tuvo {
namespace {

constexpr const char* Loopback = "127.0.0.1";

using Headers = std::multimap<std::string, std::string>;

// The method, body and headers of every request that came, without the headers that name the connection's ports.
class RequestRecorder {
public:
    struct Request {
        std::string Method;
        std::string Body;
        // The type is qualified because the member has the same name.
        tuvo::Headers Headers;
    };

    RequestRecorder() {
        const auto record = [this](const httplib::Request& request, httplib::Response&) {
            Headers headers(request.headers.begin(), request.headers.end());
            std::erase_if(headers, [](const auto& header) { return header.first.ends_with("_PORT"); });
            const std::scoped_lock lock(m_mutex);
            m_requests.push_back({request.method, request.body, std::move(headers)});
        };
        m_server.Post("/user_bak", record);
        m_server.Get("/user_bak", record);
        // Binding comes before the thread starts, so the port is known to the test; listening
        // blocks and needs the thread.
        m_port = m_server.bind_to_any_port(Loopback);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~RequestRecorder() {
        // Listening returns only after the stop, so a join before it would wait forever.
        m_server.stop();
        m_thread.join();
    }

    int Port() const { return m_port; }
    std::vector<Request> Requests() const {
        const std::scoped_lock lock(m_mutex);
        return m_requests;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;  // the server answers on threads of its own
    std::vector<Request> m_requests;
};

TEST(HttpProcTest, ABodyIsPostedWithOnlyTheHeadersOfTheClientLibraryAndNoBodyMeansAGet) {
    RequestRecorder server;
    const std::string url = Format("http://{}:{}/user_bak", Loopback, server.Port());
    ASSERT_TRUE(HttpProc::Fetch(url, "\x0a\x01\x37"));

    // The plain client's request serves as the model, so no list of expected headers has to be
    // kept in step with the library.
    httplib::Client plain(Loopback, server.Port());
    httplib::Request request;
    request.method = "POST";
    request.path = "/user_bak";
    request.body = "\x0a\x01\x37";
    ASSERT_TRUE(plain.send(request));

    ASSERT_TRUE(HttpProc::Fetch(url, ""));

    // Each request was answered before the next was sent, so the order is fixed: Fetch with a
    // body, plain client, Fetch without one.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Body, "\x0a\x01\x37");
    EXPECT_EQ(requests[0].Headers, requests[1].Headers);
    EXPECT_EQ(requests[2].Method, "GET");
    EXPECT_EQ(requests[2].Body, "");
}

}  // namespace
}  // namespace tuvo

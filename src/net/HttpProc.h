#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tuvo {

// One HTTP exchange on a worker thread of its own. The worker shares the result with this object and touches
// nothing else, so either may outlive the other.
class HttpProc {
public:
    enum class HttpState {
        E_HTTP_STATE_IDLE,
        E_HTTP_STATE_DOWNLOADING,
        E_HTTP_STATE_ERROR,
        E_HTTP_STATE_DOWNLOAD_FINISHED,
    };

    // Blocks until the reply's body has come; nothing for a failure. An empty request body means GET.
    using Client = std::function<std::optional<std::string>(const std::string& url, const std::string& body)>;
    static std::optional<std::string> Fetch(const std::string& url, const std::string& body);
    // How long Fetch waits on a server that says nothing before it fails; 12 seconds unless set.
    static void SetTimeOut(std::chrono::seconds most);

    // Starts at once.
    HttpProc(Client client, std::string url, std::string body);

    HttpState State() const;
    bool HasEnded() const { return State() != HttpState::E_HTTP_STATE_DOWNLOADING; }
    void WaitForEnd() const;
    // Only once it has ended; empty after a failure.
    const std::string& Reply() const;

private:
    struct Result;
    std::shared_ptr<Result> m_result;
};

using HttpState = HttpProc::HttpState;

}  // namespace tuvo

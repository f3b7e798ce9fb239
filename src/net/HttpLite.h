#pragma once

#include <chrono>

#include "framework/Prelude.h"
#include "net/HttpProc.h"

namespace tuvo {

// Runs on the main thread, with the reply's body and E_HTTP_STATE_DOWNLOAD_FINISHED, or with no bytes and
// E_HTTP_STATE_ERROR.
using HttpDoneCallback = Delegate<void(const std::string& data, HttpState state)>;

// The requests in flight. Once a frame it hands those that have ended to their callbacks, in the order of sending.
// Main thread only.
class HttpLite {
public:
    // Joins the frame loop.
    static void Init();
    static void httpCheck();

    // A POST, or a GET when there is no body. Dropped when one with the same URL and callback is still pending.
    static void HttpRequest(const std::string& url, const HttpDoneCallback& callback, std::string postData = {});
    static bool IsPending(const HttpDoneCallback& callback);

    // The exchange of a cancelled request runs on, but its callback is never called.
    static void CancelHttpRequest(const HttpDoneCallback& callback);
    static void CancelHttpRequest(const std::string& url, const HttpDoneCallback& callback);
    // Cancels all but those sent since the last poll.
    static void ClearHttpRequest();

    // Blocks until every pending exchange has ended, so that the next poll does the same in every run.
    static void WaitForExchanges();
    // The same for the exchanges whose URL is not held back.
    static void WaitForExchanges(const std::function<bool(const std::string& url)>& isHeld);
    // How many of the pending exchanges whose URL is held back have not ended.
    static std::size_t CountUnended(const std::function<bool(const std::string& url)>& isHeld);
    // The same, for at most that long.
    static void WaitForExchanges(std::chrono::milliseconds most);
    // What carries the requests from now on; real HTTP unless replaced. A client that answers them itself, and does
    // not pass them on to the server at their URL, says so.
    static void SetClient(HttpProc::Client client, bool passesOn = true);
    static bool ClientPassesOn();
};

}  // namespace tuvo

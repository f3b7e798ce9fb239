/*
 * Keeps the requests in flight and, in a poll each frame, calls back those whose exchange has
 * ended. HttpRequest appends an entry, whose HttpProc works on a thread of its own, while the list
 * itself stays on the main thread. Cancelling only marks an entry as Removed; httpCheck alone
 * erases, after its loop, so callbacks may send and cancel while it runs.
 */
#include "net/HttpLite.h"

#include <thread>

#include "core/startup/GameMain.h"

namespace tuvo {
namespace {

struct Request {
    std::string Url;
    HttpDoneCallback Done;
    HttpProc Exchange;
    int SentInFrame = Clock::FrameCount();
    // Set as a poll begins. A callback that calls ClearHttpRequest thus cancels the older requests
    // but spares those sent by callbacks during the same poll.
    bool Polled = false;
    bool Removed = false;
};

// A deque, because callbacks append to it while the poll holds one of its entries.
std::deque<Request> s_requests;
// Each HttpProc is built with the client of that moment, so a later SetClient leaves requests
// already in flight alone.
HttpProc::Client s_client = HttpProc::Fetch;
bool s_clientPassesOn = true;

}  // namespace

void HttpLite::Init() {
    GameMain::RegisterUpdate(+[](float) { httpCheck(); });
}

void HttpLite::httpCheck() {
    for (Request& request : s_requests) request.Polled = true;
    // The count is taken before any callback runs: if the first of two requests sends a third, the
    // loop still ends after two.
    for (size_t i = 0, count = s_requests.size(); i < count; ++i) {
        Request& request = s_requests[i];
        // A server on the same machine may answer within the frame; whether it did must not change the game.
        if (request.Removed || request.SentInFrame == Clock::FrameCount() || !request.Exchange.HasEnded()) continue;
        // Marked before the call, so the entry goes at the end of this poll whatever the callback
        // does.
        request.Removed = true;
        Log::Guard(request.Url, [&] { request.Done(request.Exchange.Reply(), request.Exchange.State()); });
    }
    std::erase_if(s_requests, [](const Request& request) { return request.Removed; });
}

void HttpLite::HttpRequest(const std::string& url, const HttpDoneCallback& callback, std::string postData) {
    for (const Request& request : s_requests) {
        if (request.Url == url && request.Done == callback) return;
    }
    s_requests.push_back({url, callback, HttpProc(s_client, url, std::move(postData))});
}

// Entries marked Removed count until the poll erases them, so an answered request is still pending
// while its callback runs.
bool HttpLite::IsPending(const HttpDoneCallback& callback) {
    return std::ranges::any_of(s_requests, [&](const Request& request) { return request.Done == callback; });
}

void HttpLite::CancelHttpRequest(const HttpDoneCallback& callback) {
    for (Request& request : s_requests) request.Removed |= request.Done == callback;
}

void HttpLite::CancelHttpRequest(const std::string& url, const HttpDoneCallback& callback) {
    for (Request& request : s_requests) request.Removed |= request.Url == url && request.Done == callback;
}

void HttpLite::ClearHttpRequest() {
    for (Request& request : s_requests) request.Removed |= request.Polled;
}

// No callback runs here; the replies are handed out by the next httpCheck.
void HttpLite::WaitForExchanges() {
    for (const Request& request : s_requests) request.Exchange.WaitForEnd();
}

void HttpLite::WaitForExchanges(const std::function<bool(const std::string& url)>& isHeld) {
    for (const Request& request : s_requests) {
        if (!isHeld(request.Url)) request.Exchange.WaitForEnd();
    }
}

std::size_t HttpLite::CountUnended(const std::function<bool(const std::string& url)>& isHeld) {
    return std::ranges::count_if(
        s_requests, [&](const Request& request) { return isHeld(request.Url) && !request.Exchange.HasEnded(); });
}

void HttpLite::WaitForExchanges(std::chrono::milliseconds most) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    const auto ended = [](const Request& request) { return request.Exchange.HasEnded(); };
    // Looks again every 5 ms. Once the deadline has passed it returns with the remaining exchanges
    // still running.
    while (!std::ranges::all_of(s_requests, ended) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void HttpLite::SetClient(HttpProc::Client client, bool passesOn) {
    s_client = std::move(client);
    s_clientPassesOn = passesOn;
}

bool HttpLite::ClientPassesOn() { return s_clientPassesOn; }

}  // namespace tuvo

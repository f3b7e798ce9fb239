/*
 * Turns typed messages into request bodies, passes them to HttpLite and reads the replies. A plain
 * send goes out at once. A send in turn is put in m_turns, from which SendTurns lets one request
 * per callback go at a time, and a timer brings it back while anything is left. Decode turns a
 * failed exchange and an unreadable body into the same false, so reply handlers have one failure
 * to deal with.
 */
#include "net/BaseService.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/UserManager.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/GameLog.h"
#include "net/GameNetwork.h"
#include "platform/SDKManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

// The condition refers to the routine's own copy of the data: the compiler mishandles the lifetime of a copy held
// inside the awaited condition, and the data was freed twice.
Routine RetryEveryFrame(GameAction action, Value data) {
    // FireAction is both the attempt and the test, so the wait ends with the first attempt that is
    // accepted.
    co_await Until([action, &data] { return GameStateManager::Instance().FireAction(action, data); });
}

}  // namespace

// The timer is bound to this object and must not fire after it is gone. Turns still waiting are
// dropped unsent.
BaseService::~BaseService() { TimerManager::StopTimer(TimerCallBack{this, &BaseService::SendTurns}); }

void BaseService::NetWorkError() {
    CloseWaitWindow();
    Main::Instance->EventBus->FireEvent(EventId::STATE_LOAD_DONE);
    TipsWindow::Show(NetworkErrorText);
}

void BaseService::Send(Host host, std::string_view path, const FieldType& type, const void* request,
                       const HttpDoneCallback& callback, SendOptions options) {
    // The message is serialized before this returns, so the caller's request need not outlive the
    // call.
    SendBody(host, path, CmdSerializer::Write(type, request), callback, options);
}

void BaseService::SendBody(Host host, std::string_view path, std::string body, const HttpDoneCallback& callback,
                           SendOptions options) {
    GameNetwork& network = *Main::Instance->GameNetwork;
    if (options.AskNet && !network.HasNet()) {
        // Nothing is sent and no wait window opens, so this request brings no call of the
        // callback.
        return Main::Instance->SDKManager->OpenNet();
    }
    // With Granting the second argument is false: the time-out then closes the window but leaves
    // the request pending.
    if (options.OpenWait) network.OpenWaitWindow(callback, !options.Grants);
    const std::string& base = host == Host::New ? network.NewUrl : network.Url;
    HttpLite::HttpRequest(base + std::string(path), callback, std::move(body));
}

void BaseService::SendInTurn(Host host, std::string_view path, const FieldType& type, const void* request,
                             const HttpDoneCallback& callback, SendOptions options, bool replacesWaiting) {
    if (replacesWaiting) {
        // A copy that has already been sent is no longer in m_turns, so only waiting ones are
        // replaced. The new copy joins the back of the queue.
        std::erase_if(m_turns, [&](const Turn& turn) { return turn.Callback == callback && turn.Path == path; });
    }
    m_turns.push_back({host, std::string(path), CmdSerializer::Write(type, request), callback, options});
    SendTurns();
}

void BaseService::SendTurns() {
    // A callback whose request is on its way holds back all its later ones, so that they go in the order of the
    // calls. An answered request is forgotten only after its callback has run, so the next leaves a frame later.
    std::vector<HttpDoneCallback> busy;
    for (auto turn = m_turns.begin(); turn != m_turns.end();) {
        // With A1, B1 and A2 waiting and neither callback pending, A1 and B1 leave in this pass,
        // while A2 stays because A is in busy by then.
        if (std::ranges::find(busy, turn->Callback) != busy.end() || HttpLite::IsPending(turn->Callback)) {
            busy.push_back(turn->Callback);
            ++turn;
            continue;
        }
        Turn next = std::move(*turn);
        turn = m_turns.erase(turn);
        busy.push_back(next.Callback);
        SendBody(next.Where, next.Path, std::move(next.Body), next.Callback, next.Options);
    }
    // An empty queue starts no timer; the next SendInTurn sets the passes going again.
    if (!m_turns.empty()) TimerManager::StartTimer({this, &BaseService::SendTurns}, 0);
}

bool BaseService::Decode(const FieldType& type, void* reply, const std::string& data, HttpState state) {
    if (state != HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED) {
        GameLog::Warn("No {0} came from the server", TypeName(*type.Info));
        return false;
    }
    try {
        CmdSerializer::Read(type, reply, data);
        return true;
    } catch (const ProtocolError& error) {
        // The reply may be partly filled by now, so a caller must discard it on false, as
        // ReadReply does.
        GameLog::Warn(error, "The server's {0} is unreadable", TypeName(*type.Info));
        return false;
    }
}

void BaseService::LogFailure(const std::string&, HttpState state) {
    // Only the exchange is judged: a reply in which the server refuses the report is not logged.
    if (state != HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED) GameLog::Warn("A report did not reach the server");
}

bool BaseService::HasUserId() { return Main::Instance->UserManager->HasUserId(); }
std::string BaseService::UserId() { return Main::Instance->UserManager->GetUserId(); }
void BaseService::CloseWaitWindow() { Main::Instance->GameNetwork->CloseWaitWindow(); }
void BaseService::CloseWaitWindow(const HttpDoneCallback& answered) {
    Main::Instance->GameNetwork->CloseWaitWindow(answered);
}

void BaseService::ShowNetworkTip() {
    CloseWaitWindow();
    TipsWindow::Show(NetworkErrorText);
}

void BaseService::FireWhenAccepted(GameAction action, const Value& data) {
    GameStateManager& states = GameStateManager::Instance();
    // The first attempt is made at once. The routine starts only after a refusal and takes its own
    // copy of the data, as the caller's may be gone by the next frame.
    if (!states.FireAction(action, data)) Main::Instance->StartRoutine(RetryEveryFrame(action, data));
}

}  // namespace tuvo

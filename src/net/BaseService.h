#pragma once

#include <deque>

#include "net/HttpLite.h"
#include "net/messages/Common.h"
#include "net/messages/Protocol.h"

namespace tuvo {

enum class GameAction;

// What every client of the game server shares: sending one message to a command path, reading the reply, and the
// usual reaction to a failure.
class BaseService {
public:
    static constexpr const char* NetworkErrorText = "网络异常，请重试！";

    BaseService() = default;
    BaseService(const BaseService&) = delete;
    ~BaseService();

    // Closes the wait window, lifts the scene-change curtain and tells the player.
    static void NetWorkError();
    // A state takes one action a frame. A reply's action waits for its turn, or the curtain would stay down and
    // what the reply brought would not be shown.
    static void FireWhenAccepted(GameAction action, const Value& data = {});

protected:
    struct SendOptions {
        bool OpenWait = false;  // show the wait window, whose time-out cancels the request
        bool AskNet = false;    // without a network, open its settings in place of sending
        // The reply pays or brings what the player asked for, such as a gift code's reward or the mail, so the
        // request outlives the wait window's time-out and its reply is still taken.
        bool Grants = false;
    };
    static constexpr SendOptions InBackground{false, false, false};
    static constexpr SendOptions InForeground{true, true, false};
    static constexpr SendOptions Granting{true, true, true};

    template <class Request>
    static void SendData(std::string_view path, const Request& request, const HttpDoneCallback& callback,
                         SendOptions options = InBackground) {
        Send(Host::Main, path, TypeOf<Request>(), &request, callback, options);
    }
    template <class Request>
    static void SendDataNew(std::string_view path, const Request& request, const HttpDoneCallback& callback,
                            SendOptions options = InBackground) {
        Send(Host::New, path, TypeOf<Request>(), &request, callback, options);
    }
    // As SendData, for requests each of which carries something of its own: while one with the same callback is on
    // its way, which the transport would drop the next as a repeat of, the next goes once it has been answered, in
    // the order of the calls. The wait window and the network check come as each one goes.
    template <class Request>
    void SendDataInTurn(std::string_view path, const Request& request, const HttpDoneCallback& callback,
                        SendOptions options = InBackground) {
        SendInTurn(Host::Main, path, TypeOf<Request>(), &request, callback, options);
    }
    template <class Request>
    void SendDataNewInTurn(std::string_view path, const Request& request, const HttpDoneCallback& callback,
                           SendOptions options = InBackground) {
        SendInTurn(Host::New, path, TypeOf<Request>(), &request, callback, options);
    }
    // As those, for a whole copy of what is kept, such as a backup: a newer copy takes the place of one still
    // waiting, as it carries all that one did.
    template <class Request>
    void SendCopyInTurn(std::string_view path, const Request& request, const HttpDoneCallback& callback) {
        SendInTurn(Host::Main, path, TypeOf<Request>(), &request, callback, InBackground, true);
    }
    template <class Request>
    void SendCopyNewInTurn(std::string_view path, const Request& request, const HttpDoneCallback& callback) {
        SendInTurn(Host::New, path, TypeOf<Request>(), &request, callback, InBackground, true);
    }

    // Nothing after a failed exchange or for an unreadable body; both are logged.
    template <class Reply>
    static std::optional<Reply> ReadReply(const std::string& data, HttpState state) {
        Reply reply;
        if (!Decode(TypeOf<Reply>(), &reply, data, state)) return std::nullopt;
        return reply;
    }
    template <class Reply>
    static bool IsAccepted(const std::optional<Reply>& reply) {
        return reply && reply->status != Cmd::Status::FAILURE;
    }
    template <class Reply>
    static bool HasData(const std::optional<Reply>& reply) {
        return reply && reply->status == Cmd::Status::MESSAGE;
    }
    // The callback of commands whose reply is never read.
    void LogFailure(const std::string& data, HttpState state);

    static bool HasUserId();
    static std::string UserId();
    static void CloseWaitWindow();
    static void CloseWaitWindow(const HttpDoneCallback& answered);
    // As NetWorkError, but leaves a curtain alone.
    static void ShowNetworkTip();

private:
    enum class Host { Main, New };
    struct Turn {
        Host Where;
        std::string Path;
        std::string Body;
        HttpDoneCallback Callback;
        SendOptions Options;
    };

    static void Send(Host host, std::string_view path, const FieldType& type, const void* request,
                     const HttpDoneCallback& callback, SendOptions options);
    static void SendBody(Host host, std::string_view path, std::string body, const HttpDoneCallback& callback,
                         SendOptions options);
    void SendInTurn(Host host, std::string_view path, const FieldType& type, const void* request,
                    const HttpDoneCallback& callback, SendOptions options, bool replacesWaiting = false);
    void SendTurns();

    std::deque<Turn> m_turns;
    static bool Decode(const FieldType& type, void* reply, const std::string& data, HttpState state);
};

}  // namespace tuvo

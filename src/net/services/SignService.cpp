/*
 * Sends two kinds of request to one path: the user id alone loads the record, and the id with a
 * step signs in. Their separate callbacks keep the answers apart and let IsSigning look for the
 * step request alone.
 */
#include "net/services/SignService.h"

#include "net/HttpLite.h"
#include "progression/signin/SignControl.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

constexpr const char* Path = "signin";

}  // namespace

void SignService::LoginSign() {
    if (HasUserId()) SendData(Path, Cmd::SetSignin{UserId()}, {this, &SignService::GetIn_Callback});
}

void SignService::TrySign(const Cmd::SigninInfo& step) {
    SendData(Path, Cmd::SetSignin{UserId(), step}, {this, &SignService::TrySign_Callback});
}

bool SignService::IsSigning() { return HttpLite::IsPending({this, &SignService::TrySign_Callback}); }

void SignService::SignInFailed() { TipsWindow::Show(NetworkErrorText); }

void SignService::GetIn_Callback(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnSignin>(data, state);
    if (!HasData(reply)) return SignInFailed();
    // Without signininfo in the reply, SignControl loads a default record.
    SignControl::Instance().Load(reply->signininfo.value_or(Cmd::SigninInfo()));
}

void SignService::TrySign_Callback(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnSignin>(data, state);
    // A refusal that can be read still goes to DealSign.
    if (!reply) return SignInFailed();
    SignControl::Instance().DealSign(*reply);
}

}  // namespace tuvo

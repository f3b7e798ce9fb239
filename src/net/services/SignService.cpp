#include "net/services/SignService.h"

#include "net/ServiceTime.h"
#include "progression/signin/SignControl.h"

namespace tuvo {
namespace {

constexpr const char* Path = "signin";

}  // namespace

void SignService::LoginSign() {
    if (HasUserId()) SendData(Path, Cmd::SetSignin{UserId()}, {this, &SignService::GetIn_Callback});
}

void SignService::TrySign() {
    const Cmd::SigninInfo step{SignControl::Instance().NextSignId, ToText(ServiceTime::CurUnixTime())};
    SendData(Path, Cmd::SetSignin{UserId(), step}, {this, &SignService::TrySign_Callback});
}

void SignService::GetIn_Callback(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnSignin>(data, state);
    if (!HasData(reply)) return NetWorkError();
    SignControl::Instance().Load(reply->signininfo.value_or(Cmd::SigninInfo()));
}

void SignService::TrySign_Callback(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnSignin>(data, state);
    if (!reply) return NetWorkError();
    SignControl::Instance().DealSign(*reply);
}

}  // namespace tuvo

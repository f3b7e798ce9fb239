/*
 * Asks for the doll activity and submits the postal address, each request with its own callback.
 * An accepted doll reply is copied into the public fields before Channel_Info_Done fires, so a
 * listener finds them filled. The address reply ends in a tip.
 */
#include "net/services/ChannelSerivce.h"

#include "core/Main.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "net/messages/Account.h"
#include "platform/UmengController.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {

void ChannelSerivce::GetDollShow() {
    // The flag is set only by an accepted reply, so after a failed or refused one the next call
    // asks again.
    if (is_request_suc || !HasUserId()) return;
    SendData("activity_doll", Cmd::ChannelSend{UserId(), UmengController::Channel},
             {this, &ChannelSerivce::Doll_Callback});
}

void ChannelSerivce::SendAddress(const std::string& name, const std::string& phone, const std::string& address) {
    if (!HasUserId()) return;
    const Cmd::UserInfoExtra recipient{name, phone, "", "", address};
    SendData("submit_address", Cmd::SubmitAddressInfo{UserId(), recipient}, {this, &ChannelSerivce::Adress_Callback},
             InForeground);
}

void ChannelSerivce::Doll_Callback(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ResultChannel>(data, state);
    if (!IsAccepted(reply)) return;
    IsShow = reply->is_show;
    ShowType = reply->type;
    is_request_suc = true;
    Main::Instance->EventBus->FireEvent(EventId::Channel_Info_Done);
}

void ChannelSerivce::Adress_Callback(const std::string& data, HttpState state) {
    CloseWaitWindow();
    // No reply and a refusal show the same network error text.
    TipsWindow::Show(IsAccepted(ReadReply<Cmd::Default_out>(data, state)) ? "信息提交成功！" : NetworkErrorText);
}

}  // namespace tuvo

#include "net/services/social/NewMailService.h"

#include "social/MailManager.h"
#include "ui/WindowManager.h"

namespace tuvo {

void NewMailService::GetMailInfo(bool askNet) {
    if (!HasUserId()) return;
    const HttpDoneCallback callback{this, &NewMailService::FirstMailCallBack};
    // A request still on its way answers this one too, and a player who asked for the box still gets it.
    m_askNet = askNet || (m_askNet && HttpLite::IsPending(callback));
    SendData("get_email_list", Cmd::GetEmail{UserId()}, callback, askNet ? InForeground : InBackground);
}

void NewMailService::FirstMailCallBack(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnEmailList>(data, state);
    if (!reply && m_askNet) ShowNetworkTip();
    if (!IsAccepted(reply)) return;

    MailManager::Instance().SetMailList(reply->lists);
    if (m_askNet) {
        CloseWaitWindow();
        WindowManager::OpenWindow(WindowType::MailWin);
    }
}

}  // namespace tuvo

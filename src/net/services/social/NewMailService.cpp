#include "net/services/social/NewMailService.h"

#include "social/MailManager.h"
#include "ui/WindowManager.h"

namespace tuvo {

void NewMailService::GetMailInfo(bool askNet) {
    if (!HasUserId()) return;
    m_askNet = askNet;
    SendData("get_email_list", Cmd::GetEmail{UserId()}, {this, &NewMailService::FirstMailCallBack},
             askNet ? InForeground : InBackground);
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

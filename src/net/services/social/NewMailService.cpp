#include "net/services/social/NewMailService.h"

#include "core/Main.h"
#include "net/GameNetwork.h"
#include "net/services/UserService.h"
#include "social/MailManager.h"
#include "ui/WindowManager.h"

namespace tuvo {

void NewMailService::GetMailInfo(bool askNet) {
    if (!HasUserId()) return;
    UserService& account = *Main::Instance->GameNetwork->UserService;
    if (!account.HasBegun()) {
        // A box asked for opens once the server knows of this install, unless its answer offers the copy back.
        return account.AfterBeginning(askNet, [this](bool begun, bool waited) {
            if (begun) GetMailInfo(waited && !Main::Instance->GameNetwork->UserService->AskReplaceUserInfo);
        });
    }
    const HttpDoneCallback callback{this, &NewMailService::FirstMailCallBack};
    // A request still on its way answers this one too, and a player who asked for the box still gets it.
    m_askNet = askNet || (m_askNet && HttpLite::IsPending(callback));
    // An answer after the wait window gave up is still kept, and the player need not ask again.
    SendData("get_email_list", Cmd::GetEmail{UserId(), true}, callback, askNet ? Granting : InBackground);
}

void NewMailService::FirstMailCallBack(const std::string& data, HttpState state) {
    // Only while the player still waits for it does the box open; later, the mail is kept for the next look.
    const bool waited =
        m_askNet && Main::Instance->GameNetwork->IsWaitingFor({this, &NewMailService::FirstMailCallBack});
    m_askNet = false;
    const auto reply = ReadReply<Cmd::ReturnEmailList>(data, state);
    if (!reply && waited) ShowNetworkTip();
    if (!IsAccepted(reply)) return;

    MailManager::Instance().SetMailList(reply->lists);
    if (waited) {
        CloseWaitWindow();
        WindowManager::OpenWindow(WindowType::MailWin);
    }
}

}  // namespace tuvo

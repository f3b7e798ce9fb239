/*
 * Requests the share counts with the user id alone and passes the three counts of a reply to
 * ShareManager, which keeps what it has when none can be read.
 */
#include "net/services/ShareService.h"

#include "core/Main.h"
#include "net/messages/Account.h"
#include "platform/share/ShareManager.h"

namespace tuvo {

void ShareService::RequestShareData() {
    SendData("share", Cmd::SetUserBak{UserId()}, {this, &ShareService::OnShareData});
}

void ShareService::OnShareData(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnShareBak>(data, state);
    if (reply) Main::Instance->ShareManager->SetData(reply->all_times, reply->day_times, reply->current_times);
}

}  // namespace tuvo

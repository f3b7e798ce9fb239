/*
 * Asks for friends' messages, if there is a user id, and hands those of a reply that has data to
 * FriendMsgController; a reply without data changes nothing here.
 */
#include "net/services/social/FriendMsgService.h"

#include "core/Main.h"
#include "social/FriendMsgController.h"

namespace tuvo {

void FriendMsgService::RequestMsg(bool openWait, bool askNet) {
    if (!HasUserId()) return;
    SendDataNew("get_notify", Cmd::RequestFriendMsg{UserId(), true}, {this, &FriendMsgService::OnMessages},
                {openWait, askNet});
}

void FriendMsgService::OnMessages(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::FriendMsgInfo>(data, state);
    if (HasData(reply)) Main::Instance->FriendMsgController->DealMsg(reply->msgs);
}

}  // namespace tuvo

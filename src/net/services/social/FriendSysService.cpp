/*
 * Sends the friend commands and passes their replies on to FriendControl, which holds the lists;
 * this class keeps only the open state of the last list request. Most callbacks read the reply,
 * update FriendControl and end in Conclude, which closes the wait window and shows a refusal.
 * Following also fires an event, and a search closes the window by itself.
 */
#include "net/services/social/FriendSysService.h"

#include "core/Main.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "platform/Analytics.h"
#include "social/FriendControl.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

constexpr int FansPerPage = 20;

}  // namespace

void FriendSysService::RequestFriendInfo(int openState, bool openWait, bool askNet) {
    Analytics::Report(UmengEvents::ev_friend_1032);
    // Kept here because the callback receives only the reply. A later request overwrites it, so a
    // list is opened with the state asked for last.
    m_currntFrindOpenState = openState;
    SendData("get_friend_list", Cmd::GetFriendList{UserId()}, {this, &FriendSysService::OnFriendList},
             {openWait, askNet});
}

void FriendSysService::RequestFansInfo(int page, int offset) {
    // A negative offset is sent as 0, so -5 asks from the start.
    SendData("get_fans_list", Cmd::GetFansList{UserId(), std::max(offset, 0), page, FansPerPage},
             {this, &FriendSysService::OnFansList});
}

void FriendSysService::RequestAddFriend(int id) {
    Analytics::Report(UmengEvents::ev_addfriend_1034);
    SendData("follow_friend", Cmd::FollowFriend{UserId(), id}, {this, &FriendSysService::OnFollowed}, InForeground);
}

void FriendSysService::RequestAddFriend(const std::vector<FriendBaseData>& friends) {
    Analytics::Report(UmengEvents::ev_addfriend_1034);
    Cmd::FollowFriends request{UserId()};
    // Only the ids travel. Both forms of following share OnFollowed, so one reply status stands
    // for the whole batch.
    for (const FriendBaseData& entry : friends) request.id.push_back(entry.ID);
    // The blank is part of the command's name.
    SendData("super_follow_friend ", request, {this, &FriendSysService::OnFollowed}, InForeground);
}

void FriendSysService::RequestDelteFriend(int id) {
    SendData("unfollow_friend", Cmd::UnfollowFriend{UserId(), id}, {this, &FriendSysService::OnUnfollowed},
             InForeground);
}

void FriendSysService::RequestSearchFriend(const std::string& id) {
    Analytics::Report(UmengEvents::ev_findfriend_1033);
    SendData("search_friend", Cmd::SearchFriend{id}, {this, &FriendSysService::OnFound}, InForeground);
}

// In all of these, a reply that does not come or cannot be read is left to the wait window's time-out.
void FriendSysService::OnFriendList(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnFriendList>(data, state);
    if (!reply) return;
    // The status is concluded even when there is no data, so a refused request still closes its
    // wait and shows the tip.
    if (HasData(reply)) {
        FriendControl::Instance().InitData(reply->friendInfo, reply->myEggNum, reply->myFlowerNum, reply->myFansNum,
                                           m_currntFrindOpenState);
    }
    Conclude(reply->status, NetworkErrorText, {this, &FriendSysService::OnFriendList});
}

void FriendSysService::OnFansList(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnFansList>(data, state);
    // Comes before the return below, so that FriendControl hears of a failed page even when no
    // reply could be read.
    if (!HasData(reply)) FriendControl::Instance().FansPageFailed();
    if (!reply) return;
    if (HasData(reply)) FriendControl::Instance().InitFansInfo(*reply);
    Conclude(reply->status, NetworkErrorText, {this, &FriendSysService::OnFansList});
}

void FriendSysService::OnFollowed(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::Default_out>(data, state);
    if (!reply) return;
    // The list first, so that those who hear of the follow find the new friend in it.
    if (reply->status == Cmd::Status::SUCCESS) FriendControl::Instance().ResponseAddFriend();
    // Fired for refusals too; listeners must look at the status it carries.
    Main::Instance->EventBus->FireEvent(EventId::VISTI_ADD_FRIEND, reply->status);
    // Conclude shows this text only on FAILURE. Without info from the server it is just "!".
    Conclude(reply->status, reply->info.value_or("") + "!", {this, &FriendSysService::OnFollowed});
}

void FriendSysService::OnUnfollowed(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::Default_out>(data, state);
    if (!reply) return;
    if (reply->status == Cmd::Status::SUCCESS) FriendControl::Instance().ResponseDeleteFriend();
    Conclude(reply->status, reply->info.value_or("") + "!", {this, &FriendSysService::OnUnfollowed});
}

void FriendSysService::OnFound(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnFriendInfo>(data, state);
    if (!reply) return;
    if (!HasData(reply)) FriendControl::Instance().ResponseSearchFriend(*reply);
    CloseWaitWindow();
}

// The lists also come in the background, beside a request that waits: such a reply leaves that wait alone.
void FriendSysService::Conclude(Cmd::Status status, const std::string& refusal, const HttpDoneCallback& answered) {
    CloseWaitWindow(answered);
    // Statuses other than SUCCESS and FAILURE pass without a tip.
    if (status == Cmd::Status::FAILURE) TipsWindow::Show(refusal);
}

}  // namespace tuvo

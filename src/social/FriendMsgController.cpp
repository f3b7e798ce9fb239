/*
 * Sorts what friends did into four lists by type and keeps them between runs. DealMsg drops the
 * notices of a batch that were taken before and passes each new one by its type to Add; a steal
 * must first be accepted by the farm or the pasture. msgEntry holds the same shared objects as the
 * lists, in the order they came, and SaveList writes the stored record from it alone. Add, Remove
 * and Clear therefore change a list and msgEntry together: a list changed by itself would disagree
 * with the record at the next Init.
 */
#include "social/FriendMsgController.h"

#include "core/Main.h"
#include "farm/fields/FarmManager.h"
#include "farm/pasture/PastureController.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/TakenOnce.h"

namespace tuvo {

using Cmd::FriendMsgType;

namespace {

// Well above the hundred that one answer holds, handed out again or new.
constexpr std::size_t MostTaken = 400;

}  // namespace

// Everything is emptied first, so a second call does not double the notices. The record keeps one
// common order, so each list comes back in the order it had.
void FriendMsgController::Init() {
    m_OtherMsg.clear();
    m_followMsg.clear();
    m_challengeMsg.clear();
    m_challengeResultMsg.clear();
    msgEntry.clear();
    for (Cmd::FriendMessage& stored : UserPrefs::GetXml<FriendMsgEntry>(MsgListKey, {}).msgList) {
        auto msg = std::make_shared<Cmd::FriendMessage>(std::move(stored));
        ListOf(msg->type).push_back(msg);
        msgEntry.push_back(msg);
    }
}

void FriendMsgController::DealMsg(const std::vector<Cmd::FriendMessage>& batch) {
    const std::vector<Cmd::FriendMessage> list = TakenOnce(TakenKey, MostTaken).TakeNew(batch);
    if (list.empty()) return;
    // Fired before any list has changed: a listener that reads the lists at once still sees the
    // old state.
    Main::Instance->EventBus->FireEvent(EventId::FRIEND_RECEIVE_MSG, true);
    for (const Cmd::FriendMessage& received : list) {
        auto msg = std::make_shared<Cmd::FriendMessage>(received);
        switch (msg->type) {
            case FriendMsgType::F_FOLLOW: AddFollowMsg(msg); break;
            case FriendMsgType::F_FARM:
            case FriendMsgType::F_PASTURE:
                if (AcceptSteal(*msg)) AddOtherMsg(msg);
                break;
            case FriendMsgType::F_CHALLENGE: AddChallengeMsg(msg); break;
            case FriendMsgType::F_RESULT: AddChallengeResultMsg(msg); break;
            default: AddOtherMsg(msg); break;
        }
    }
    // One save for the whole batch. The Add methods change memory only, so any other caller of
    // them has to save as well.
    SaveList();
}

// The farm or the pasture takes the loss first; a steal that it does not recognise is no news.
bool FriendMsgController::AcceptSteal(const Cmd::FriendMessage& msg) const {
    const auto details = Records::FromJson<MessageEntity>(msg.jsonExtend);
    if (!details) return false;
    const auto planted = ParseLong(details->plant_time);
    if (!planted) return false;
    if (msg.type == FriendMsgType::F_FARM) {
        return Main::Instance->FarmManager->HandleFarmMessage(details->land_id, details->build_id, *planted);
    }
    return PastureController::VisiterSteal(details->land_id, details->build_id, *planted);
}

void FriendMsgController::AddOtherMsg(Notice msg) { Add(m_OtherMsg, MostOthers, std::move(msg)); }
void FriendMsgController::AddFollowMsg(Notice msg) { Add(m_followMsg, MostOthers, std::move(msg)); }
void FriendMsgController::AddChallengeMsg(Notice msg) { Add(m_challengeMsg, MostChallenges, std::move(msg)); }
void FriendMsgController::AddChallengeResultMsg(Notice msg) {
    Add(m_challengeResultMsg, MostChallenges, std::move(msg));
}

void FriendMsgController::SaveList() {
    FriendMsgEntry entry;
    for (const Notice& msg : msgEntry) entry.msgList.push_back(*msg);
    UserPrefs::SetXml(MsgListKey, entry);
    UserPrefs::SaveDelayed();
}

void FriendMsgController::RemoveOtherMsg(const Notice& msg) {
    Remove(m_OtherMsg, msg);
    SaveList();
}

void FriendMsgController::RemoveFollowMsg(const Notice& msg) {
    Remove(m_followMsg, msg);
    SaveList();
}

void FriendMsgController::RemoveChallenge(const Notice& msg) {
    if (msg) Remove(m_challengeMsg, msg);
    SaveList();
}

void FriendMsgController::RemoveFollowMsgById(int id) {
    // A copy, since each removal changes the list.
    const Notices follows = m_followMsg;
    for (const Notice& msg : follows) {
        if (msg->visitId == id) RemoveFollowMsg(msg);
    }
}

void FriendMsgController::ClearOtherMsgList() { Clear(m_OtherMsg); }
void FriendMsgController::ClearFollowMsg() { Clear(m_followMsg); }
void FriendMsgController::RemoveAllChallenge() { Clear(m_challengeMsg); }
void FriendMsgController::RemoveAllResult() { Clear(m_challengeResultMsg); }

// The argument must be a copy, not the live list behind GetMsgList, because Remove erases from
// that list while this loop walks.
void FriendMsgController::RemoveOthers(const Notices& shown) {
    for (const Notice& msg : shown) Remove(m_OtherMsg, msg);
    SaveList();
}

void FriendMsgController::RemoveResults(const Notices& shown) {
    for (const Notice& msg : shown) Remove(m_challengeResultMsg, msg);
    SaveList();
}

void FriendMsgController::Add(Notices& list, std::size_t most, Notice msg) {
    // At 51 entries with a limit of 51 the oldest goes first, so the size stays at 51. The front
    // is copied because Remove takes a reference, and erasing would disturb the very element it
    // refers to before msgEntry is searched.
    if (list.size() >= most) Remove(list, Notice(list.front()));
    list.push_back(msg);
    msgEntry.push_back(std::move(msg));
}

void FriendMsgController::Remove(Notices& list, const Notice& msg) {
    std::erase(list, msg);
    std::erase(msgEntry, msg);
}

void FriendMsgController::Clear(Notices& list) {
    // msgEntry goes first, since the list is what tells which of its entries to erase.
    for (const Notice& msg : list) std::erase(msgEntry, msg);
    list.clear();
    SaveList();
}

FriendMsgController::Notices& FriendMsgController::ListOf(FriendMsgType type) {
    switch (type) {
        case FriendMsgType::F_FOLLOW: return m_followMsg;
        case FriendMsgType::F_CHALLENGE: return m_challengeMsg;
        case FriendMsgType::F_RESULT: return m_challengeResultMsg;
        default: return m_OtherMsg;
    }
}

}  // namespace tuvo

/*
 * Holds the player's friends and fans and carries the requests that change them. A request to add
 * or delete remembers its subject in a member, because the matching response brings no data; the
 * response then applies it to the list, ranks the friends again, refreshes the windows that are
 * open and forgets the subject. Fans arrive page by page, with a flag that allows one request at a
 * time. A full friend list replaces everything and drops the subjects still pending.
 */
#include "social/FriendControl.h"

#include <cmath>

#include "core/GameAction.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "engine/storage/Records.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "net/BaseService.h"
#include "net/GameNetwork.h"
#include "net/services/social/FriendSysService.h"
#include "pet/MainGameLogic.h"
#include "social/FriendWindows.h"
#include "ui/WindowManager.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

FriendSysService& Service() { return *Main::Instance->GameNetwork->FriendSysService; }
FriendMsgController& Notices() { return *Main::Instance->FriendMsgController; }

void Toast(const std::string& text) { WindowManager::OpenWindow(WindowType::FlyCharacterWin, {text}); }

}  // namespace

// Text that is no number reads as 0, and so do infinity and NaN; a NaN would compare unequal to
// everything and upset the order that CompareData gives.
double ReadExp(std::string_view exp) {
    const double value = ParseDouble(exp).value_or(0);
    return std::isfinite(value) ? value : 0;
}

FriendBaseData FriendBaseData::From(const Cmd::FriendInfo& info) {
    FriendBaseData data;
    data.ID = info.id;
    data.Name = info.name.value_or("");
    data.Icon = info.userHead;
    data.IsVip = info.vip;
    data.CanSteal = info.stolenFlag;
    data.IsNpc = info.is_npc;
    data.Exp = ReadExp(info.exp.value_or(""));
    // The level is worked out from the experience just read, so Exp has to be set first.
    data.Level = Main::Instance->MainGameLogic->GetLevelForXp(data.Exp);
    if (!info.game_score.empty()) {
        // Scores that are absent or cannot be parsed leave GameScore empty, which FruitScore turns
        // into 0.
        if (auto scores = Records::FromJson<FriendMsgController::ChallengeEntity>(info.game_score)) {
            data.GameScore = std::move(scores->list);
        }
    }
    return data;
}

int FriendBaseData::FruitScore() const {
    if (!GameScore) return 0;
    const auto fruit = std::ranges::find(*GameScore, 1, &FriendMsgController::ChallengeItemEntity::type);
    return fruit == GameScore->end() ? 0 : fruit->score;
}

// Copies only what a message carries; the remaining fields keep their defaults, so a friend added
// from a notice has no game scores until a full list arrives.
Cmd::FriendInfo FriendControl::InfoOf(const Cmd::FriendMessage& msg) {
    Cmd::FriendInfo info;
    info.id = msg.visitId;
    info.name = msg.name;
    info.exp = msg.exp;
    info.vip = msg.vip;
    info.userHead = msg.userHead;
    return info;
}

// InitData with an empty list drops the friends, their counts and the pending subjects; the fans,
// their paging and the windows are reset here.
void FriendControl::Clear() {
    InitData({}, 0, 0, 0, 0);
    FansInfo.clear();
    m_currentPage = m_totalFans = m_currentOffset = 0;
    m_isRequestFans = false;
    FriendMainWin = nullptr;
    FollowWin = nullptr;
    FindFriendWin = nullptr;
}

void FriendControl::RequetAddFriend(const Cmd::FriendInfo& info) {
    m_addFriendData = FriendBaseData::From(info);
    m_followMessage.reset();
    // Whatever an earlier follow-all left behind is not part of this one.
    m_followList.clear();
    Service().RequestAddFriend(info.id);
}

void FriendControl::RequetAddFollow(const FriendMsgController::Notice& info) {
    if (!info) return;
    RequetAddFriend(InfoOf(*info));
    // Set only after the call above, which clears m_followMessage for a plain add.
    m_followMessage = info;
}

void FriendControl::RequestAddAllFollow() {
    m_followList.clear();
    // The single subject is cleared so that ResponseAddFriend handles only the list.
    m_addFriendData.reset();
    m_followMessage.reset();
    for (const FriendMsgController::Notice& msg : Notices().GetFollowMsgs()) {
        // One player may have several follow notices, and each ID is to be requested once.
        const bool listed =
            std::ranges::any_of(m_followList, [&](const FriendBaseData& d) { return d.ID == msg->visitId; });
        if (!listed) m_followList.push_back(FriendBaseData::From(InfoOf(*msg)));
    }
    Service().RequestAddFriend(m_followList);
}

void FriendControl::RequestDeleteFriend(const FriendBaseData& data) {
    m_deleteFriendData = data;
    Service().RequestDelteFriend(data.ID);
}

void FriendControl::RequestSearchFriend(const std::string& id) { Service().RequestSearchFriend(id); }

void FriendControl::RequestNextPageFans() {
    if (m_isRequestFans) return;
    // Rounds up: if PageNum were 20, 40 fans would make 2 pages and 41 would make 3. A total of 0
    // still counts as one page, so the first can be requested before the total is known.
    const int pages = m_totalFans >= 1 ? (m_totalFans - 1) / PageNum + 1 : 1;
    if (m_currentPage >= pages) return;
    Service().RequestFansInfo(m_currentPage + 1, m_currentOffset);
    m_isRequestFans = true;
}

bool FriendControl::IsFriend(int id) const {
    return std::ranges::any_of(FriendInfo, [id](const FriendBaseData& data) { return data.ID == id; });
}

// Rebuilds and ranks the list first, so that whatever `openState` opens or starts afterwards finds
// it complete.
void FriendControl::InitData(const std::vector<Cmd::FriendInfo>& friendList, int egg, int flower, int fans,
                             int openState) {
    FriendInfo.clear();
    m_followList.clear();
    m_deleteFriendData.reset();
    m_addFriendData.reset();
    m_serarchFriendData.reset();
    m_followMessage.reset();
    myEggNum = egg;
    myFlowerNum = flower;
    myFansNum = fans;
    for (const Cmd::FriendInfo& info : friendList) FriendInfo.push_back(FriendBaseData::From(info));
    GetFriendInfoRank();

    switch (openState) {
        case OpenFriends:
            WindowManager::OpenWindow(WindowType::FriendMainWindow);
            Main::Instance->EventBus->FireEvent(EventId::FRIEND_RECEIVE_MSG, false);
            break;
        case VisitRandom: {
            // An ID of -1 stands for no friend to visit.
            const int id = FriendInfo.empty() ? -1 : Random::Pick(FriendInfo).ID;
            // The list is a reply, which may come in a frame whose one action has been taken.
            BaseService::FireWhenAccepted(GameAction::SearchVisit, id);
            break;
        }
        case ShowPetWorldMessages: Main::Instance->PetManager->CanShowMsg = true; break;
        case OpenChallenges: WindowManager::OpenWindow(WindowType::ToChallengeWindow); break;
        default: break;
    }
}

void FriendControl::InitFansInfo(const Cmd::ReturnFansList& fansList) {
    m_currentPage = fansList.page;
    m_totalFans = fansList.total;
    // Page 1 starts the list over; later pages are added to its end.
    if (fansList.page == 1) FansInfo.clear();
    for (const Cmd::FriendInfo& info : fansList.friendInfo) {
        FriendBaseData fan = FriendBaseData::From(info);
        fan.IsNpc = true;
        FansInfo.push_back(std::move(fan));
    }
    // The last fan's ID goes along with the request for the next page.
    m_currentOffset = FansInfo.empty() ? 0 : FansInfo.back().ID;
    m_isRequestFans = false;
    Main::Instance->EventBus->FireEvent(EventId::REQUEST_FANS_SUC);
}

void FriendControl::FansPageFailed() { m_isRequestFans = false; }

// Skips an ID already listed, but leaves the ranking alone; callers run GetFriendInfoRank
// afterwards.
void FriendControl::Append(const FriendBaseData& data) {
    if (!IsFriend(data.ID)) FriendInfo.push_back(data);
}

// Serves a single add, an add from a notice and a follow-all alike: the members that are set tell
// which was asked. They are cleared only at the end, once the list and the notices have been
// updated from them.
void FriendControl::ResponseAddFriend() {
    if (m_addFriendData) {
        Append(*m_addFriendData);
        Notices().RemoveFollowMsgById(m_addFriendData->ID);
    }
    if (m_followMessage && m_followMessage->type == Cmd::FriendMsgType::F_FOLLOW)
        Notices().RemoveFollowMsg(m_followMessage);
    if (!m_followList.empty()) {
        Notices().ClearFollowMsg();
        for (const FriendBaseData& data : m_followList) Append(data);
    }
    GetFriendInfoRank();

    if (FollowWin) FollowWin->UpdateFollowItemView();
    if (FriendMainWin) {
        if (FriendMainWin->Tab == 1) FriendMainWin->InitFriendInfo();
        if (FriendMainWin->Tab == 3) FriendMainWin->InitMessageInfo();
    }
    if (FindFriendWin) FindFriendWin->UpdateView(Cmd::Status::SUCCESS);

    m_followMessage.reset();
    m_addFriendData.reset();
    m_followList.clear();
    Toast("添加好友成功");
}

void FriendControl::ResponseDeleteFriend() {
    if (m_deleteFriendData)
        std::erase_if(FriendInfo, [id = m_deleteFriendData->ID](const FriendBaseData& d) { return d.ID == id; });
    // Closes the gap in the ranking that the deleted friend left, before the window shows it.
    GetFriendInfoRank();
    if (FriendMainWin) FriendMainWin->UpdateFriendItemView();
    Toast("删除好友成功");
    m_deleteFriendData.reset();
}

void FriendControl::ResponseSearchFriend(const Cmd::ReturnFriendInfo& info) {
    // An earlier result is dropped whatever the status. Success and failure both reach the window,
    // while any other status leaves its view as it was.
    m_serarchFriendData.reset();
    if (info.status == Cmd::Status::SUCCESS) {
        m_serarchFriendData = info.friendInfo.value_or(Cmd::FriendInfo());
    } else if (info.status != Cmd::Status::FAILURE) {
        return;
    }
    if (FindFriendWin) FindFriendWin->UpdateView(info.status);
}

// Negative means that `left` comes first: 300 experience against 200 gives -1. A null on either
// side counts as equal.
int FriendControl::CompareData(const FriendBaseData* left, const FriendBaseData* right) {
    if (!left || !right) return 0;
    if (left->Exp != right->Exp) return left->Exp > right->Exp ? -1 : 1;
    if (left->Level != right->Level) return left->Level > right->Level ? -1 : 1;
    return 0;
}

// Has to follow each change to FriendInfo, as Ranking is simply the place in the sorted list, from
// 1. Friends with equal experience and level still get different ranks, in no guaranteed order,
// since the sort is not stable.
void FriendControl::GetFriendInfoRank() {
    std::ranges::sort(FriendInfo,
                      [](const FriendBaseData& a, const FriendBaseData& b) { return CompareData(&a, &b) < 0; });
    for (std::size_t i = 0; i < FriendInfo.size(); ++i) FriendInfo[i].Ranking = static_cast<int>(i) + 1;
}

}  // namespace tuvo

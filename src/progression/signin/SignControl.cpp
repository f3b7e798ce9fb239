#include "progression/signin/SignControl.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "core/Utils.h"
#include "data/tables/TableManager.h"
#include "economy/GiftManager.h"
#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/SignService.h"
#include "rooms/CommonRoomState.h"
#include "ui/WindowManager.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

constexpr int VipGiftId = 700010;

}  // namespace

int SignControl::GetNextSignId(int lastSignId) {
    const int round = lastSignId / 100;
    const int day = lastSignId % 100;
    if (round < 1 || round > ROUND_NUM || day < 1 || day > DAY_PRE_ROUND) return FIRST_SIGN_ID;
    return day < DAY_PRE_ROUND ? lastSignId + 1 : round % ROUND_NUM * 100 + FIRST_SIGN_ID;
}

void SignControl::Load(const Cmd::SigninInfo& info) {
    NextSignId = FIRST_SIGN_ID;
    const std::string lastTime = info.lastTime.value_or("");
    if (!lastTime.empty() && info.signinId != 0) {
        mLastTime = Utils::Unix2DateTime(lastTime);
        GameLog::Info("上一次签到时间:{0}", mLastTime.ToIso());
        // A record that is older than the account belongs to an earlier life.
        const DateTime created =
            Utils::Unix2DateTime(Utils::DateTime2Unix(Main::Instance->UserManager->GetCreateTime()));
        if (mLastTime >= created) NextSignId = GetNextSignId(info.signinId);
    }
    isLoad = true;
    m_stepTaken = false;

    // A sign-in whose answer was lost goes again before the day is judged: the server may have kept it.
    const bool answerLost = Unanswered() && !Main::Instance->GameNetwork->SignService->IsSigning();
    if (answerLost || IsCanSignToday(ServiceTime::CurTime())) return TrySign();
    OpenWindow(false);
}

std::optional<Cmd::SigninInfo> SignControl::Unanswered() {
    const std::string kept = UserPrefs::GetString(UnansweredKey);
    const size_t comma = kept.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto step = ParseInt(kept.substr(0, comma));
    const std::string askedAt = kept.substr(comma + 1);
    if (!step || !ParseLong(askedAt)) return std::nullopt;
    return Cmd::SigninInfo{*step, askedAt};
}

bool SignControl::IsCanSignToday(DateTime now) const { return isLoad && mLastTime.Date() < now.Date(); }

void SignControl::TrySign() {
    if (std::exchange(m_stepTaken, false)) NextSignId = GetNextSignId(NextSignId);
    // The server may have kept a sign-in and gone down before its answer left, or the game may have closed as it
    // came. Asked again as it was, the server refuses it with its own record, which tells this device that the day
    // is its own to pay: asked anew, it would be refused as a day signed on another device, and never paid.
    const std::optional<Cmd::SigninInfo> unanswered = Unanswered();
    m_askedAgain = unanswered.has_value();
    const Cmd::SigninInfo step = unanswered.value_or(Cmd::SigninInfo{NextSignId, ToText(ServiceTime::CurUnixTime())});
    NextSignId = step.signinId;
    m_askedAt = Utils::Unix2DateTime(step.lastTime.value_or(""));
    UserPrefs::SetString(UnansweredKey, Format("{},{}", step.signinId, step.lastTime.value_or("")));
    // On the disk before the request leaves: killed in this frame, after the server kept the day, the game would not
    // know that it asked, and the day would never be paid.
    KeyValueStore::Instance().Commit();
    Main::Instance->GameNetwork->SignService->TrySign(step);
}

void SignControl::DealSign(const Cmd::ReturnSignin& reply) {
    const std::optional<Cmd::SigninInfo> asked = Unanswered();
    UserPrefs::Remove(UnansweredKey);
    // Only an ask that went before can have been kept before: a new one refused with a record just like it is
    // another device's, which asked the same step in the same second.
    const bool keptBefore = std::exchange(m_askedAgain, false) && asked && reply.signininfo &&
                            reply.signininfo->signinId == asked->signinId &&
                            reply.signininfo->lastTime == asked->lastTime;
    IsShouldOpenWin = reply.status == Cmd::Status::SUCCESS || keptBefore;
    if (!IsShouldOpenWin) {
        // Refused, the day may have been signed on another device of the account: the next press asks the server
        // again, and shows the calendar as it is there.
        isLoad = false;
        return SignService::SignInFailed();
    }
    if (!reply.signininfo) return;

    // The day paid is the one on which the player asked, as the server keeps it: an answer that comes after midnight
    // leaves the new day open. An echo from before the asking is not believed.
    mLastTime = std::max(Utils::Unix2DateTime(reply.signininfo->lastTime.value_or("")), m_askedAt);
    m_stepTaken = true;
    Reward();
    OpenWindow(true);
}

void SignControl::Reward() const {
    const SignInTable* row = GetTable(Today());
    if (!row) return;
    if (row->propsId == GuardDogId) return Main::Instance->PetManager->PutDogDone();
    Main::Instance->PurchaseManager->GetRewardItem(row->propsId, RewardCount(*row));
}

void SignControl::OpenWindow(bool show) {
    m_heldWindow.reset();
    if (!GameStateManager::Instance().Current<CommonRoomState>()) {
        m_heldWindow = show;
        return;
    }
    m_window = WindowManager::OpenWindow(WindowType::SignWindow, {show});
    IsShouldOpenWin = false;
}

void SignControl::ShowHeldWindow() {
    if (m_heldWindow) OpenWindow(*m_heldWindow);
}

bool SignControl::IsWindowOpen() const { return m_window && m_window->Object().ActiveSelf(); }

bool SignControl::Judge() const { return IsShouldOpenWin && !Main::Instance->GiftManager->IsGiftShowing(); }

const SignInTable* SignControl::GetTable(int day) const {
    return Main::Instance->TableManager->GetTableData<SignInTable>(NextSignId / 100 * 100 + day);
}

SignItemState SignControl::GetState(int day) const {
    return day < Today() ? SignItemState::Finished : day == Today() ? SignItemState::Next : SignItemState::Coming;
}

int SignControl::RewardCount(const SignInTable& row) {
    const bool doubled =
        row.propsId != GuardDogId && !IsClothing(row) && Main::Instance->GiftManager->IsBought(VipGiftId);
    return doubled ? 2 * row.propsNum : row.propsNum;
}

bool SignControl::IsClothing(const SignInTable& row) { return ItemId::IsOutfit(row.propsId); }

}  // namespace tuvo

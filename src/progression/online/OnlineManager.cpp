/*
 * Counts play time towards the next of the day's rewards and pays it out when collected. The
 * stored day, seconds and last collected step carry progress across sessions. OnlineTimeRecord
 * keeps the count, Reward tells what is due, and NumberReward hands it out through RealReawrd.
 */
#include "progression/online/OnlineManager.h"

#include "core/Main.h"
#include "core/Utils.h"
#include "economy/PurchaseManager.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr const char* Key_RecordDate = "Tuvo.Online.Date";
constexpr const char* Key_OnlineTime = "Tuvo.Online.Time";
constexpr const char* Key_RewardProcess = "Tuvo.OnlineReward.Process";
constexpr int StepCount = OnlineManager::Data.size();

}  // namespace

OnlineManager::OnlineManager() {
    // Has to come first, because on a new day it zeroes the seconds that are read next.
    BeginDayIfDue();
    // With 90 stored seconds and the clock at 5, the start is -90 and the count 95.
    m_countStart = -UserPrefs::GetFloat(Key_OnlineTime);
    m_counted = static_cast<float>(Clock::RealTime() - m_countStart);
}

bool OnlineManager::BeginDayIfDue() {
    std::int64_t day = UserPrefs::GetLong(Key_RecordDate);
    if (ServiceTime::KeepDayStampNotAfterNow(day)) UserPrefs::SetLong(Key_RecordDate, day);
    if (!ServiceTime::IsNewDaySince(Utils::Unix2DateTime(day))) return false;
    UserPrefs::SetLong(Key_RecordDate, ServiceTime::CurUnixTime());
    UserPrefs::SetFloat(Key_OnlineTime, 0);
    UserPrefs::SetInt(Key_RewardProcess, -1);
    UserPrefs::Save();
    return true;
}

int OnlineManager::NextStep() const {
    // The stored value is the last collected step, or -1 for none: 3 gives 4, which equals
    // StepCount and means that all are collected.
    return std::clamp(UserPrefs::GetInt(Key_RewardProcess, -1), -1, StepCount - 1) + 1;
}

int OnlineManager::Reward() const {
    // Checked first, since SecondsLeft is 0 in this case too and would pass for a reward that is
    // due.
    if (NextStep() == StepCount) return AllCollected;
    return SecondsLeft() <= 0 ? NextStep() : NotYet;
}

float OnlineManager::SecondsLeft() const { return NextStep() < StepCount ? Data[NextStep()].Time - m_counted : 0; }

void OnlineManager::OnlineTimeRecord() {
    if (IsPaused) return;
    // A game left running over midnight begins the new day's rewards, counted from midnight. A reward on offer
    // then is still the day's before, and the new day waits until it is collected.
    if (BeginDayIfDue()) {
        m_countStart = Clock::RealTime();
        m_counted = 0;
    }
    if (NextStep() == StepCount) return;
    m_counted = static_cast<float>(Clock::RealTime() - m_countStart);
    UserPrefs::SetFloat(Key_OnlineTime, m_counted);
    UserPrefs::Save();
}

void OnlineManager::NumberReward(int multiplier) {
    const int step = Reward();
    if (step < 0) return Pause(false);
    // A doubled step 1 opens the popup with 100 diamonds, and its OK runs the collect callback.
    if (multiplier != 2) return RealReawrd(step, multiplier);

    const int amount = multiplier * Data[step].Num;
    const std::vector<LevelUpAward> awards{{Format("X{}", amount), "", Data[step].Type, amount}};
    const Callback collect{this, [this, step, multiplier] { RealReawrd(step, multiplier); }};
    WindowManager::OpenWindow(WindowType::LevelUpRewardWindow, {collect, awards});
}

void OnlineManager::RealReawrd(int step, int multiplier) {
    Pause(false);
    // An advertisement may end long after its step was collected the plain way.
    if (step != Reward()) return;
    Main::Instance->PurchaseManager->GetRewardItem(Data[step].Type, multiplier * Data[step].Num);
    // The next step counts from here, so a repeated call for the same step fails the check above.
    m_countStart = Clock::RealTime();
    m_counted = 0;
    UserPrefs::SetFloat(Key_OnlineTime, 0);
    UserPrefs::SetInt(Key_RewardProcess, step);
    UserPrefs::Save();
}

}  // namespace tuvo

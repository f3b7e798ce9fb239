/*
 * Works out a crop's stage from its watering time and the seed's Needtime, and keeps one timer
 * running to the next stage boundary. Bud, OnStageChange and a load with the clock on all go
 * through UpdateStage and then StartGrowClock. Only ResetStageClock raises OnCropGrowUp, so after
 * Bud, ForceGrow or Steal the caller has to update the view itself.
 */
#include "farm/fields/FarmCrop.h"

#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/Utils.h"
#include "data/tables/TableManager.h"

namespace tuvo {

FarmCrop::FarmCrop(int cropId) : Table(Main::Instance->TableManager->GetRow<FarmSeedTable>(cropId)) {}

FarmCrop::FarmCrop(const FarmCropData& data, DateTime now, bool isStartGrow) : FarmCrop(data.Id) {
    // A stored 0 leaves mBudTime at Min, which stands for an unwatered crop throughout this class.
    if (data.BudTime != 0) mBudTime = Utils::Unix2DateTime(data.BudTime);
    mStolenTime = data.StolenTime;
    mIsForceGrow = data.IsForceGrow;
    UpdateStage(now);
    if (isStartGrow) StartGrowClock(now);
}

FarmCrop::~FarmCrop() { StopGrowClock(); }

double FarmCrop::GetProgress(DateTime now) const { return (now - mBudTime).TotalSeconds() / Table.Needtime; }

double FarmCrop::RemainSeconds(DateTime now) const {
    return IsRipe() ? 0 : (StageTargetTime(FarmCropStage::Mature) - now).TotalSeconds();
}

void FarmCrop::Bud(DateTime now) {
    mBudTime = now;
    UpdateStage(now);
    StartGrowClock(now);
}

void FarmCrop::ForceGrow() {
    if (m_stage == FarmCropStage::Raw) return;
    m_stage = FarmCropStage::Mature;
    mIsForceGrow = true;
    StopGrowClock();
}

void FarmCrop::Steal() {
    if (!StealAble()) return;
    m_stage = FarmCropStage::MatureStoled;
    ++mStolenTime;
}

DateTime FarmCrop::StageTargetTime(FarmCropStage stage) const {
    if (mBudTime == DateTime::Min()) return DateTime::Max();
    // With a Needtime of 100 seconds, Middle begins at 50, MatureSoon at 75 and Mature at 100.
    const double share = stage == FarmCropStage::Middle ? 0.5 : stage == FarmCropStage::MatureSoon ? 0.75 : 1;
    return mBudTime.AddSeconds(share * Table.Needtime);
}

void FarmCrop::UpdateStage(DateTime now) {
    using enum FarmCropStage;
    if (mBudTime == DateTime::Min()) {
        m_stage = Raw;
    } else if (mIsForceGrow || now >= StageTargetTime(Mature)) {
        // A theft shows only once the crop is ripe, whatever the stored count says before that.
        m_stage = mStolenTime >= 1 ? MatureStoled : Mature;
    } else {
        m_stage = now >= StageTargetTime(MatureSoon) ? MatureSoon : now >= StageTargetTime(Middle) ? Middle : Prime;
    }
}

void FarmCrop::StartGrowClock(DateTime now) {
    StopGrowClock();
    if (!IsGrowing()) return;
    // Adding 1 relies on the order of the enum: Prime leads to Middle, Middle to MatureSoon and
    // MatureSoon to Mature.
    m_timerTarget = StageTargetTime(static_cast<FarmCropStage>(static_cast<int>(m_stage) + 1));
    TimerManager::StartTimer({this, &FarmCrop::OnStageChange},
                             static_cast<float>((m_timerTarget - now).TotalSeconds()));
}

void FarmCrop::StopGrowClock() { TimerManager::StopTimer(Callback(this, &FarmCrop::OnStageChange)); }

// The boundary itself stands for the present, so that the crop moves exactly one stage whatever the clocks say.
void FarmCrop::OnStageChange() { ResetStageClock(m_timerTarget); }

void FarmCrop::ResetStageClock(DateTime now) {
    const FarmCropStage before = m_stage;
    UpdateStage(now);
    if (m_stage != before) OnCropGrowUp(before, m_stage);
    StartGrowClock(now);
}

}  // namespace tuvo

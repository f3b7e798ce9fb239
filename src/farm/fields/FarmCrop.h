#pragma once

#include "data/tables/FarmTables.h"
#include "farm/fields/FarmData.h"

namespace tuvo {

enum class FarmCropStage { Raw, Prime, Middle, MatureSoon, Mature, MatureStoled };

// One crop. Once watered it ripens through three stages, on a timer of its own that runs to the next of them.
class FarmCrop : public Tracked {
public:
    // What a friend's theft takes.
    static constexpr int StealNum = 1;

    FarmCrop(const FarmCropData& data, DateTime now, bool isStartGrow);
    // Just planted.
    explicit FarmCrop(int cropId);
    ~FarmCrop() override;

    const FarmSeedTable& Table;
    // From one stage to another.
    Event<FarmCropStage, FarmCropStage> OnCropGrowUp;

    FarmCropStage Stage() const { return m_stage; }
    bool IsRipe() const { return m_stage >= FarmCropStage::Mature; }
    bool IsGrowing() const { return m_stage != FarmCropStage::Raw && !IsRipe(); }
    bool StealAble() const { return m_stage == FarmCropStage::Mature; }
    int GainId() const { return Table.FruitId; }
    int GainNum() const { return Table.Gain - (m_stage == FarmCropStage::MatureStoled ? StealNum : 0); }
    double GetProgress(DateTime now) const;
    // Of no meaning before it is watered.
    double RemainSeconds(DateTime now) const;
    bool IsTheSameOne(int cropId, DateTime budTime) const { return cropId == Table.Id && budTime == mBudTime; }

    // Waters it.
    void Bud(DateTime now);
    void ForceGrow();
    void Steal();

    void StopGrowClock();
    // Catches up after the timers stood still.
    void ResetStageClock(DateTime now);

private:
    DateTime StageTargetTime(FarmCropStage stage) const;
    void UpdateStage(DateTime now);
    void StartGrowClock(DateTime now);
    void OnStageChange();

    DateTime mBudTime = DateTime::Min();
    DateTime m_timerTarget;
    FarmCropStage m_stage = FarmCropStage::Raw;
    int mStolenTime = 0;
    bool mIsForceGrow = false;
};

}  // namespace tuvo

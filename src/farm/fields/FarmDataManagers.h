#pragma once

#include "farm/fields/FarmData.h"
#include "net/messages/PetWorld.h"

namespace tuvo {

// The record of one farm. An index that names no plot, or no crop where one is needed, is a programming error.
class FarmDataMgrBase {
public:
    explicit FarmDataMgrBase(int maxLandNum);

    FarmData CreateRawData() const;
    FarmFieldData GetFieldDataCopy(int index) const { return m_data.Fields.at(index); }

protected:
    FarmCropData& CropAt(int index);

    int m_maxLandNum;
    FarmData m_data;
};

// The player's own farm. Every change is stored.
class FarmLocalDataManager : public FarmDataMgrBase {
public:
    static constexpr const char* FarmDataKey = "FarmDataKey";

    using FarmDataMgrBase::FarmDataMgrBase;

    void Load();
    // Crops watered after now, since the clock went back, count as watered now, so that they ripen in their own time.
    void KeepWateringsNotAfterNow();
    // Starts over with these plots (1) opened early, and no crops.
    void LoadForForce(const std::vector<int>& opened);

    void Expend(int index);
    void Plant(int index, int cropId);
    void Bud(int index, DateTime budTime);
    void ForceGrow(int index);
    void Harvest(int index);
    void BeStoled(int index);

    bool IsTheSame(int index, int cropId, std::int64_t budTime) const;
    bool IsStealAble(int index) const;
    std::vector<Cmd::PetLandInfo> GetFarmLocalInfo() const;

private:
    void Save() const;
};

// A friend's farm during a visit, and how much was taken from that friend. It is never stored.
class FarmServiceDataManager : public FarmDataMgrBase {
public:
    static constexpr int MAX_STEAL_COUNT_ONCETIME = 2;

    using FarmDataMgrBase::FarmDataMgrBase;

    // Entries that make no sense are shown as empty plots.
    void Load(const std::vector<Cmd::PetLandInfo>& lands);
    void Steal(int index);
    bool IsFullLoad() const { return mStealCount >= MAX_STEAL_COUNT_ONCETIME; }

private:
    int mStealCount = 0;
    int mLastVisitId = 0;
};

}  // namespace tuvo

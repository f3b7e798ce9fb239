#pragma once

#include "farm/fields/FarmCrop.h"

namespace tuvo {

// One plot of the farm that is shown, with the crop on it.
class FarmField {
public:
    explicit FarmField(int index);

    const FarmLandTable& Table;
    // The plot's index, and the stages that its crop went from and to.
    Event<int, FarmCropStage, FarmCropStage> OnCropInFieldStageChange;

    int Id() const { return Table.Id - 1; }
    // Null on an empty plot.
    FarmCrop* Crop() const { return m_crop.get(); }
    bool IsActive(int playerLv) const { return mIsForceOpen || playerLv >= Table.Needlv; }
    bool IsAvailable(int playerLv) const { return IsActive(playerLv) && !m_crop; }
    int ForceActiveCostCoin() const { return Table.Num; }

    void Update(const FarmFieldData& data, DateTime now, bool isStartGrow);
    FarmCrop& Plant(int cropId);
    void Harvest() { m_crop.reset(); }
    // Opens it before its level.
    void Expend() { mIsForceOpen = true; }

private:
    void Keep(std::unique_ptr<FarmCrop> crop);

    std::unique_ptr<FarmCrop> m_crop;
    bool mIsForceOpen = false;
};

}  // namespace tuvo

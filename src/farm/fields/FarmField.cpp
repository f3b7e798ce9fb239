/*
 * Owns the crop on one plot and passes its stage changes on with the plot's index. Update and
 * Plant both hand new crops to Keep, which subscribes to them.
 */
#include "farm/fields/FarmField.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"

namespace tuvo {

// Table rows count from 1 and plots from 0: plot 0 reads row 1, and Id() takes the 1 off again.
FarmField::FarmField(int index) : Table(Main::Instance->TableManager->GetRow<FarmLandTable>(index + 1)) {}

void FarmField::Update(const FarmFieldData& data, DateTime now, bool isStartGrow) {
    mIsForceOpen = data.IsForceOpen;
    m_crop.reset();
    if (data.Crop) Keep(std::make_unique<FarmCrop>(*data.Crop, now, isStartGrow));
}

FarmCrop& FarmField::Plant(int cropId) {
    Keep(std::make_unique<FarmCrop>(cropId));
    return *m_crop;
}

void FarmField::Keep(std::unique_ptr<FarmCrop> crop) {
    m_crop = std::move(crop);
    m_crop->OnCropGrowUp.Add(
        [this](FarmCropStage from, FarmCropStage to) { OnCropInFieldStageChange(Id(), from, to); });
}

}  // namespace tuvo

#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Whose farm is shown.
enum class FarmMode { Self, Visit };

struct FarmCropData {
    int Id = 0;                // of the seed
    std::int64_t BudTime = 0;  // when it was watered; 0 until then
    bool IsForceGrow = false;
    int StolenTime = 0;

    void Describe(Fields& fields) {
        fields.Add("Id", Id).Add("BudTime", BudTime).Add("IsForceGrow", IsForceGrow).Add("StolenTime", StolenTime);
    }
};

struct FarmFieldData {
    int Id = 0;
    bool IsForceOpen = false;  // opened before its level
    std::optional<FarmCropData> Crop;

    void Describe(Fields& fields) { fields.Add("Id", Id).Add("IsForceOpen", IsForceOpen).Add("Crop", Crop); }
};

// A farm as it is stored. It holds no stages: they follow from the clock.
struct FarmData {
    std::vector<FarmFieldData> Fields;

    void Describe(engine::Fields& fields) { fields.Add("Fields", Fields); }
};

}  // namespace tuvo

#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// `Normal` is idle: not bought, or waiting to be fed.
enum class PastureItemState { Building, Normal, Production, Harvest };
constexpr std::string_view EnumNames(PastureItemState) { return "Building Normal Production Harvest"; }

// One slot of the pasture as it is stored. Times are the server's Unix seconds.
struct PastureItemData {
    int GUID = 0;  // the id of its land
    int BuildingID = 0;
    bool IsUnlock = false;
    bool IsBuyBuilding = false;
    std::int64_t BuildingStartTime = 0;
    std::int64_t ProduceStartTime = 0;
    PastureItemState State = PastureItemState::Normal;
    int HarvestNum = 0;
    bool IsSteal = false;  // a friend took a piece of this production

    void Describe(Fields& fields) {
        fields.Add("GUID", GUID).Add("BuildingID", BuildingID).Add("IsUnlock", IsUnlock);
        fields.Add("IsBuyBuilding", IsBuyBuilding).Add("BuildingStartTime", BuildingStartTime);
        fields.Add("ProduceStartTime", ProduceStartTime).Add("State", State).Add("HarvestNum", HarvestNum);
        fields.Add("IsSteal", IsSteal);
    }
};

struct PastureLocalData {
    std::vector<PastureItemData> PastureItemDataList;

    void Describe(Fields& fields) { fields.Add("PastureItemDataList", PastureItemDataList); }
};

// What `PET_PASTURE_UPDATETIME` carries.
struct CountDownInfo {
    int GUID = 0;
    TimeSpan RemainTime;
};

}  // namespace tuvo

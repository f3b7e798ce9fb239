#pragma once

#include <vector>

#include "engine/storage/Records.h"

namespace tuvo {

struct BarnDataItem {
    int Id = 0;
    int Num = 0;

    void Describe(engine::Fields& fields) { fields.Add("Id", Id).Add("Num", Num); }
};

// The barn as it is stored and backed up. Goods keep their entry when they run out.
struct BarnData {
    static constexpr int FirstLevel = 1001;

    int BarnLevel = FirstLevel;  // the id of the capacity step
    std::vector<BarnDataItem> Items;

    void Describe(engine::Fields& fields) { fields.Add("BarnLevel", BarnLevel).Add("Items", Items); }
};

// What is owned in the outdoor world, as JSON inside the account's backup.
struct BakPetInfo {
    BarnData BarnInfo;
    // A flag for each plot that was opened early, and for each building that was bought.
    std::vector<int> FarmInfo;
    std::vector<int> PastureInfo;
    // The ids of the rides.
    std::vector<int> ParkInfo;
    int IsAllUnLock = 0;
    // The places that are open, which may have been opened early for diamonds: a flag for each pasture building, and
    // the ids of the park's lands. A copy of an older game has neither.
    std::vector<int> PastureUnLock;
    std::vector<int> ParkLandOpen;
    // The online farm's lands that were opened early for coins, by their places.
    std::vector<int> FarmGameOpen;

    void Describe(engine::Fields& fields) {
        fields.Add("BarnInfo", BarnInfo)
            .Add("FarmInfo", FarmInfo)
            .Add("PastureInfo", PastureInfo)
            .Add("ParkInfo", ParkInfo)
            .Add("IsAllUnLock", IsAllUnLock)
            .Add("PastureUnLock", PastureUnLock)
            .Add("ParkLandOpen", ParkLandOpen)
            .Add("FarmGameOpen", FarmGameOpen);
    }
};

}  // namespace tuvo

#pragma once

#include "framework/Prelude.h"

namespace tuvo {

struct BarnDataItem {
    int Id = 0;
    int Num = 0;

    void Describe(Fields& fields) { fields.Add("Id", Id).Add("Num", Num); }
};

// The barn as it is stored and backed up. Goods keep their entry when they run out.
struct BarnData {
    static constexpr int FirstLevel = 1001;

    int BarnLevel = FirstLevel;  // the id of the capacity step
    std::vector<BarnDataItem> Items;

    void Describe(Fields& fields) { fields.Add("BarnLevel", BarnLevel).Add("Items", Items); }
};

}  // namespace tuvo

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Records.h"

namespace tuvo {

// The paid packages in the account's backup, as JSON: the ids of those bought, and the dates of the passes that run
// for a time.
struct BakGiftInfo {
    std::vector<std::string> Bought;
    std::vector<std::int64_t> Dates;

    void Describe(engine::Fields& fields) { fields.Add("Bought", Bought).Add("Dates", Dates); }
};

}  // namespace tuvo

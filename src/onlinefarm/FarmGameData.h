#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace tuvo {

struct SeedEntity {
    int SeedId = 0;
    int Count = 0;

    void Describe(Fields& fields) { fields.Add("SeedId", SeedId).Add("Count", Count); }
};

// The online farm's lands and seed bag.
// TODO(onlinefarm): the model and its stored record.
class FarmGameData : public Singleton<FarmGameData> {
public:
    static void ClearPrefs();
    void LoadSeedBag(const std::vector<SeedEntity>&) {}
};

}  // namespace tuvo

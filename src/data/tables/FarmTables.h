#pragma once

#include "data/tables/TableID.h"
#include "framework/Prelude.h"

// The outdoor world: farm, barn, pasture, park and their visitors.
namespace tuvo {

// A farm plot, by its number.
struct FarmLandTable {
    static constexpr TableID Table = TableID::FarmLandTableID;

    int Id = 0;
    int Needlv = 0;
    int Costtype = 0;
    int Num = 0;

    void Describe(Fields& fields);
};

// A seed. `Needtime` is in seconds.
struct FarmSeedTable {
    static constexpr TableID Table = TableID::FarmSeedTableID;

    int Id = 0;
    std::string Name;
    std::string Icon;
    int Costtype = 0;
    int Price = 0;
    int Needtime = 0;
    int FruitId = 0;
    int Gain = 0;
    int UnlockLevel = 0;
    int Exp = 0;
    std::string Primetype;
    std::string Midtype;
    std::string Soontype;
    std::string Finaltype;
    std::string Stolentype;

    void Describe(Fields& fields);
};

// What unlocks a pasture building.
struct PastureBuildingTable {
    static constexpr TableID Table = TableID::PastureBuildingTableID;

    int ID = 0;
    int UnlockLv = 0;
    int UnlockType = 0;
    int UnlockPrice = 0;

    void Describe(Fields& fields);
};

// A step of the barn's capacity.
struct BarnCapacityTable {
    static constexpr TableID Table = TableID::BarnCapacityTableID;

    int ID = 0;
    int Needlv = 0;
    int Capacity = 0;
    int Costtype = 0;
    int Num = 0;

    void Describe(Fields& fields);
};

// Goods that the barn holds.
struct BarnItemsTable {
    static constexpr TableID Table = TableID::BarnItemsTableID;

    int ID = 0;
    int Type = 0;
    std::string Name;
    std::string Icon;
    int Sellprice = 0;
    int Realprice = 0;
    int CanEat = 0;
    int eat = 0;
    std::string RewardIcon;

    void Describe(Fields& fields);
};

// A land of the amusement park.
struct KursaaLandlTable {
    static constexpr TableID Table = TableID::KursaaLandlTableID;

    int Id = 0;
    int Needlv = 0;
    int Unlockdiamond = 0;

    void Describe(Fields& fields);
};

// A ride; the id is also that of its model.
struct KursaalFacilityTable {
    static constexpr TableID Table = TableID::KursaalFacilityTableID;

    int Id = 0;
    std::string Icon;
    std::string Name;
    int Costtype = 0;
    int Num = 0;
    int Level = 0;
    int BuildTime = 0;
    int Exp = 0;
    int CD = 0;

    void Describe(Fields& fields);
};

// A pasture building and what it makes. Times are in seconds.
struct PastureTable {
    static constexpr TableID Table = TableID::PastureTableID;

    // Written "id:count".
    struct PRODUCE_ITEM {
        int ID = 0;
        int Number = 0;
    };

    int ID = 0;
    std::string Name;
    int UnlockLv = 0;
    int Unlockdiamond = 0;
    int BuildType = 0;
    int BuildPrice = 0;
    int BuildTime = 0;
    int ProduceID = 0;
    std::string ProduceIcon;
    int ProduceNum = 0;
    std::vector<PRODUCE_ITEM> ProduceMat = std::vector<PRODUCE_ITEM>(3);
    int ProduceTime = 0;
    int Exp = 0;
    std::string UnlockBuildingName;
    int SubBuildingID = 0;

    void Describe(Fields& fields);
};

using engine::FromText;
using engine::ToText;
bool FromText(std::string_view text, PastureTable::PRODUCE_ITEM& item);
std::string ToText(const PastureTable::PRODUCE_ITEM& item);

// A character that can be summoned; the id is also that of its model.
struct SummonTable {
    static constexpr TableID Table = TableID::SummonTableID;

    int ID = 0;
    std::string Name;
    int Num = 0;
    std::vector<int> Kursaal = std::vector<int>(8);
    std::vector<int> Subweight = std::vector<int>(8);
    int ship = 0;
    int horse = 0;
    int Sound = 0;

    void Describe(Fields& fields);
};

// A task that a visitor brings. `RewardType` 1 pays coins, 2 experience, 3 diamonds.
struct RoleTaskTable {
    static constexpr TableID Table = TableID::RoleTaskTableID;

    int ID = 0;
    int Level = 0;
    int Target = 0;
    int TargetNum = 0;
    int RewardType = 0;
    int RewardNum = 0;
    int Weight = 0;
    int SumWeight = 0;

    void Describe(Fields& fields);
};

}  // namespace tuvo

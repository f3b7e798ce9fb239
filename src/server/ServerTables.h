#pragma once

#include <filesystem>

#include "data/tables/FarmTables.h"
#include "data/tables/PastimeTables.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/TableDataDict.h"

namespace tuvo {

// A player that the server brings along, from content/server/BuiltInPlayers.csv.
struct BuiltInPlayerRow {
    int Id = 0;
    int Kind = 0;  // 1 a friend that newcomers follow, 2 a fan that follows them
    std::string Name;
    int Head = 0;
    int Exp = 0;
    int Role = 0;
    std::vector<int> Items;  // the outfit and the rooms' furniture
    int Fruit = 0;           // best score in the fruit game

    void Describe(Fields& fields);
};

// The game's tables that the server needs, read from the same files as the game's. Throws ContentError.
struct ServerTables {
    explicit ServerTables(const std::filesystem::path& contentFolder);

    // The level that an amount of experience gives.
    int LevelOf(double exp) const;

    TableDataDict<FarmSeedTable> Seeds;
    TableDataDict<PastureTable> Pastures;
    TableDataDict<KursaaLandlTable> ParkLands;
    TableDataDict<KursaalFacilityTable> Facilities;
    TableDataDict<SummonTable> Roles;
    TableDataDict<RoleLvupTable> Levels;
    TableDataDict<RandomNameTable> Names;
    TableDataDict<TravelPhotoTable> Photos;
    TableDataDict<TravelRewardTable> Rewards;
    TableDataDict<BuiltInPlayerRow> BuiltIns;
};

}  // namespace tuvo

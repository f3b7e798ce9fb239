/*
 * Reads the CSV tables once, in the constructor, and derives a player's level from them. Load
 * throws on a file it cannot read, so no ServerTables exists with a table left out.
 */
#include "server/ServerTables.h"

#include "engine/core/Files.h"

namespace tuvo {
namespace {

template <class Row>
void Load(TableDataDict<Row>& table, const std::filesystem::path& file) {
    const auto text = engine::Files::Read(file.string());
    if (!text) throw ContentError("cannot read " + file.string());
    table.Read(*text, file.string());
}

}  // namespace

void BuiltInPlayerRow::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("Kind", Kind).Add("Name", Name).Add("Head", Head).Add("Exp", Exp);
    fields.Add("Role", Role).Add("Items", Items).Add("Fruit", Fruit);
}

ServerTables::ServerTables(const std::filesystem::path& contentFolder) {
    const auto tables = contentFolder / "tables";
    Load(Seeds, tables / "FarmSeedTable.csv");
    Load(Pastures, tables / "PastureTable.csv");
    // File names must match the disk letter for letter, unusual spellings included, or Load
    // throws.
    Load(ParkLands, tables / "KursaaLandlTable.csv");
    Load(Facilities, tables / "KursaalFacilityTable.csv");
    Load(Roles, tables / "SummonTable.csv");
    Load(Levels, tables / "RoleLvupTable.csv");
    Load(Names, tables / "RandomNameTable.csv");
    Load(Photos, tables / "TravelPhotoTable.csv");
    Load(Rewards, tables / "TravelRewardTable.csv");
    Load(BuiltIns, contentFolder / "server" / "BuiltInPlayers.csv");
}

int ServerTables::LevelOf(double exp) const {
    int level = 1;
    // Needs rows in rising order of `needexp`, the experience at which a level is left. With rows
    // 1 at 100 and 2 at 250, 99 gives level 1, 100 gives 2, and 300 stays at the last level, 2. An
    // empty table gives 1.
    for (const RoleLvupTable& row : Levels) {
        level = row.lv;
        if (exp < row.needexp) break;
    }
    return level;
}

}  // namespace tuvo

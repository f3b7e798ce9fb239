/*
 * Feeds small hand-written tables to the CSV reader, then loads the game's real tables and checks
 * properties their rows must have. The parsing tests call Read on a table object directly. The
 * data tests call LoadAllTableData and then Init on a TableManager before they fetch a table.
 */
#include <gmock/gmock.h>

#include "data/tables/TableAllLoad.h"
#include "data/tables/TableManager.h"

namespace tuvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Tables, KeepFileOrderAndTheFirstRowOfAnId) {
    TableDataDict<ItemTable> items;
    // The quoted name holds commas and doubled quotes, its row ends in an empty cell, and one row
    // ends in \r\n. The note line gives no row, and the second 7 is dropped with one fault, so two
    // rows remain.
    items.Read("Id,Name,Itemskill\n# a note\n7,\"甜,\"\"甜\"\"圈\",\n5,苹果,3\r\n7,第二个,1\n", "items.csv");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre("Exception Have the Same Id :7"));
    EXPECT_EQ(items.begin()->Name, "甜,\"甜\"圈");
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(items.At(5).Itemskill, 3);
    EXPECT_EQ(items.GetValue(6), nullptr);
    EXPECT_THROW(items.At(6), std::out_of_range);
}

TEST(Tables, ABadRowGivesFileAndLine) {
    for (const char* row : {"1,2:3|4", "1,2:3,9", "x,2:3"}) {
        TableDataDict<PastureTable> pasture;
        EXPECT_THAT([&] { pasture.Read(Format("ID,ProduceMat\n2,8:1|9:2\n{}", row), "pasture.csv"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("pasture.csv:3: ")));
        EXPECT_EQ(pasture.At(2).ProduceMat.at(1).Number, 2);
    }
}

TEST(Tables, AllThirtyLoad) {
    TableAllLoad::LoadAllTableData();
    TableManager tables;
    tables.Init();
    for (int id = 30001; id <= 30030; ++id) EXPECT_NO_THROW(tables.GetTable(TableID(id)));
    EXPECT_THROW(tables.GetTable(TableID(30031)), std::out_of_range);
    EXPECT_THAT(Log::TakeFaults(), ElementsAre());
}

TEST(Tables, RowsThatAreFoundByCountingHaveNoGaps) {
    TableAllLoad::LoadAllTableData();
    TableManager tables;
    tables.Init();
    using enum TableID;
    const std::pair<TableID, int> firstIds[] = {{RoleLvupTableID, 1},
                                                {SensitiveWordsTableID, 1},
                                                {RandomNameTableID, 1},
                                                {FoodTypeTableID, 1},
                                                {ConfigTableID, 1001}};
    for (const auto& [id, first] : firstIds) {
        const TableDataFile& table = tables.GetTable(id);
        // Three rows from 1001 must be 1001, 1002 and 1003; a gap would leave one of these ids
        // without a row.
        for (int row = first; row < first + table.Count(); ++row)
            EXPECT_TRUE(table.Contains(row)) << static_cast<int>(id) << " lacks row " << row;
    }
    int needed = 0;
    // The exchange returns the previous level's needexp while storing this one, so the values must
    // rise strictly from above 0.
    for (const RoleLvupTable& level : tables.GetTable<RoleLvupTable>())
        EXPECT_GT(level.needexp, std::exchange(needed, level.needexp)) << level.lv;
}

}  // namespace
}  // namespace tuvo

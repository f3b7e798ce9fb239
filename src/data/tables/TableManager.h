#pragma once

#include "data/tables/FarmTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/PastimeTables.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/TableDataDict.h"

namespace tuvo {

// The configuration tables of content/tables/, loaded once and only read afterwards.
class TableManager {
public:
    // Needs TableAllLoad::LoadAllTableData first. Throws at a table that is missing or malformed.
    void Init();

    template <class Row>
    const TableDataDict<Row>& GetTable() const {
        return static_cast<const TableDataDict<Row>&>(GetTable(Row::Table));
    }
    // Null when there is no such row.
    template <class Row>
    const Row* GetTableData(int id) const {
        return GetTable<Row>().GetValue(id);
    }
    // Throws then.
    template <class Row>
    const Row& GetRow(int id) const {
        return GetTable<Row>().At(id);
    }

    // Throws for a table that is not loaded.
    TableDataFile& GetTable(TableID id) const;

private:
    std::map<TableID, std::unique_ptr<TableDataFile>> TableData;
};

}  // namespace tuvo

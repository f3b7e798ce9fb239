#pragma once

#include "data/tables/TableDataDict.h"
#include "data/tables/TableID.h"

namespace tuvo {

// The list of all configuration tables.
struct TableAllLoad {
    struct Table {
        TableID Id;
        std::string Name;
        std::unique_ptr<TableDataFile> (*Create)();
    };

    // In order of id.
    static const std::vector<Table>& Tables();
    // Registers them as resources.
    static void LoadAllTableData();
};

}  // namespace tuvo

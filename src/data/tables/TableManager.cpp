/*
 * Loads the listed tables from their CSV files and finds them again by id. The file name comes
 * from the registered resource, so registration has to run first.
 */
#include "data/tables/TableManager.h"

#include "data/resources/ResourceMgr.h"
#include "data/tables/TableAllLoad.h"

namespace tuvo {

void TableManager::Init() {
    for (const TableAllLoad::Table& table : TableAllLoad::Tables()) {
        const PrefabInfo* info = ResourceMgr::GetResourceInfo(static_cast<int>(table.Id));
        if (!info) throw std::logic_error(table.Name + " is not registered");
        const std::string file = "tables/" + info->Name + ".csv";
        // Id and factory stem from the same row type, which is what makes the static_cast in
        // GetTable<Row> valid.
        std::unique_ptr<TableDataFile> rows = table.Create();
        rows->Read(Resources::ReadFile(file), "content/" + file);
        TableData[table.Id] = std::move(rows);
    }
}

TableDataFile& TableManager::GetTable(TableID id) const {
    const auto found = TableData.find(id);
    if (found == TableData.end()) throw std::out_of_range(Format("There is no table {}", static_cast<int>(id)));
    return *found->second;
}

}  // namespace tuvo

/*
 * Builds the one list of table types, each entry holding an id, a type name and a factory, and
 * registers the entries as resources. TableManager::Init walks the same list afterwards.
 */
#include "data/tables/TableAllLoad.h"

#include "data/resources/ResourceMgr.h"
#include "data/tables/TableManager.h"

namespace tuvo {
namespace {

template <class Row>
std::unique_ptr<TableDataFile> Create() {
    return std::make_unique<TableDataDict<Row>>();
}

template <class... Rows>
std::vector<TableAllLoad::Table> TablesOf() {
    // The pack expands to one entry per row type: DadishueffectTable gives id 30012, its type name
    // and a pointer to Create<DadishueffectTable>.
    return {{Rows::Table, TypeName(typeid(Rows)), &Create<Rows>}...};
}

}  // namespace

const std::vector<TableAllLoad::Table>& TableAllLoad::Tables() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const std::vector<Table> tables =
        TablesOf<ItemTable, FarmLandTable, FarmSeedTable, TipsTable, DecorationTable, FoodTable, FoodTypeTable,
                 RoleLvupTable, DropTable, SubdropTable, GoldshopTable, DadishueffectTable, ArphotographTable,
                 MinigameTable, SensitiveWordsTable, RandomNameTable, SignInTable, PhotoFrameTable,
                 PastureBuildingTable, BarnCapacityTable, BarnItemsTable, KursaaLandlTable, KursaalFacilityTable,
                 PastureTable, ConfigTable, SummonTable, RoleTaskTable, DailyTaskTable, TravelPhotoTable,
                 TravelRewardTable>();
    return tables;
}

void TableAllLoad::LoadAllTableData() {
    for (const Table& table : Tables()) {
        // TableManager::Init later builds the CSV file name from the registered resource.
        ResourceMgr::SetResourceInfo(static_cast<int>(table.Id), "TableAsset/" + table.Name + ".asset", table.Name,
                                     false);
    }
}

}  // namespace tuvo

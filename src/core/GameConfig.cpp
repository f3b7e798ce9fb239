/*
 * Looks settings up by row id on each call and keeps no copy.
 */
#include "core/GameConfig.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "framework/Assert.h"

namespace tuvo {

void GameConfig::Init() {
    // The values are dropped; the reads only trigger the assertion for rows 1001 to 1022.
    for (int id = 1001; id <= 1022; ++id) GetNum(id);
}

int GameConfig::GetNum(int id) const {
    const ConfigTable* row = Main::Instance->TableManager->GetTableData<ConfigTable>(id);
    Assert::State(row != nullptr, "The general settings table has no row {0}", id);
    return row->Num;
}

}  // namespace tuvo

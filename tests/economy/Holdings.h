/*
 * Takes a count of the player's belongings from the several places that keep them, and compares
 * two such counts to tell what an action changed.
 */
#pragma once

#include "core/Main.h"
#include "core/UserManager.h"
#include "data/tables/TableManager.h"
#include "decor/addons/AddOnManager.h"
#include "economy/ItemId.h"
#include "farm/barn/BarnManager.h"
#include "framework/UserPrefs.h"
#include "rooms/foodshop/FoodShopData.h"

namespace tuvo {

// Counts by item id.
using Holdings = std::map<int, int>;

inline Holdings EverythingOwned() {
    const Main& main = *Main::Instance;
    Holdings owned{{ItemId::Coin, main.UserManager->GetCoin()},
                   {ItemId::Diamond, main.UserManager->GetDiamond()},
                   {ItemId::MoonStone, UserPrefs::GetInt("KateBoxManager.MoonNum")},
                   {ItemId::TravelEnergy, UserPrefs::GetInt("Travel.AddEnergyKey")}};
    // The list holds ids without counts, so an id that occurs twice counts as two.
    for (int id : main.AddOnManager->Stock.BoughtItems) ++owned[id];
    for (const auto& food : FoodShopData::Instance().Entity->Data) owned[food.FoodId] += food.Count;
    for (const auto& row : main.TableManager->GetTable<BarnItemsTable>())
        owned[row.ID] = main.BarnManager->GetCount(row.ID);
    return owned;
}

// Every change that the action makes to what the player owns.
inline Holdings GainsOf(const std::function<void()>& action) {
    const Holdings before = EverythingOwned();
    action();
    Holdings gains = EverythingOwned();
    // An id missing afterwards starts from 0 and so turns negative: 8 before and none after gives
    // -8.
    for (const auto& [id, count] : before) gains[id] -= count;
    // Unchanged ids are dropped, so an action without effect equals an empty Holdings.
    std::erase_if(gains, [](const auto& gain) { return gain.second == 0; });
    return gains;
}

}  // namespace tuvo

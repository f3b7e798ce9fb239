/*
 * Builds the add-on catalogue from the decoration table and keeps three things in step: the state
 * of the items, the id lists in `Stock`, and the flags that say which lists still have to be
 * stored. An operation changes item and list together and sets a flag; `WriteChanges` then hands
 * the lists to `UserManager` and clears the flags. `UserManager` has to be set before `Init`, and
 * `Init` has to run before the lookups, which read what it fills.
 */
#include "decor/addons/AddOnManager.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TableManager.h"
#include "framework/Assert.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"

namespace tuvo {

void AddOnManager::Init(const AddOnStock* stock) {
    AllItems.clear();
    m_itemsById.clear();
    for (const DecorationTable& row : Main::Instance->TableManager->GetTable<DecorationTable>()) {
        // Vector and map share one object per row, so a state set through the map shows in
        // `AllItems` too.
        m_itemsById[row.Id] = AllItems.emplace_back(std::make_shared<AddOnItem>(row));
    }
    Stock = stock ? *stock : UserManager->LoadAddOnStock();
    ApplyStock();
    // Writes only if `ApplyStock` dropped ids; a stock with known ids alone causes no write here.
    WriteChanges();
}

// Ids that the catalogue lacks go first, since the loops below use the result of `GetAddOn`
// without a null check. Enabled ids come after bought ones: an id in both lists becomes Ready and
// then Enabled, and the other order would take everything out of use.
void AddOnManager::ApplyStock() {
    const auto unknown = [this](int id) { return !GetAddOn(id); };
    BoughtAddOnChanges = std::erase_if(Stock.BoughtItems, unknown) > 0;
    EnabledAddOnChanges = std::erase_if(Stock.EnabledItems, unknown) > 0;
    NewlyUnlockedAddOnChanges = std::erase_if(Stock.NewlyUnlockedItems, unknown) > 0;
    for (int id : Stock.BoughtItems) GetAddOn(id)->State = AddOnItemState::Ready;
    for (int id : Stock.EnabledItems) GetAddOn(id)->State = AddOnItemState::Enabled;
    BoughtAddOnsBoosterSumCache.reset();
}

AddOnPtr AddOnManager::GetAddOn(int id) const {
    const auto found = m_itemsById.find(id);
    return found == m_itemsById.end() ? nullptr : found->second;
}

std::vector<AddOnPtr> AddOnManager::GetAddOnForCategoryId(int categoryId) const {
    std::vector<AddOnPtr> items = AllItems;
    std::erase_if(items, [&](const AddOnPtr& item) { return item->Category() != categoryId; });
    return items;
}

std::vector<AddOnPtr> AddOnManager::GetAddOnForCategoryIdNoBuy(int categoryId) const {
    std::vector<AddOnPtr> items = GetAddOnForCategoryId(categoryId);
    std::erase_if(items, [](const AddOnPtr& item) { return item->IsBought(); });
    return items;
}

// Counts an item once, however many units are owned, and a negative booster as 0: owned boosters
// of 3, -1 and 2 give 5. The sum is kept until `ApplyStock`, `AddUnits` or the use of a last unit
// resets it.
int AddOnManager::BoughtAddOnsBoosterSum() const {
    if (!BoughtAddOnsBoosterSumCache) {
        int sum = 0;
        for (const AddOnPtr& item : AllItems) {
            if (item->IsBought()) sum += std::max(item->Booster(), 0);
        }
        BoughtAddOnsBoosterSumCache = sum;
    }
    return *BoughtAddOnsBoosterSumCache;
}

bool AddOnManager::IsAddOnUnlockedInLevel(const AddOnPtr& item, int level) const {
    return item->IsBought() || !item->IsLockedForLevel(level);
}

// Appends one id per call, whatever `stock` says. An item that is already owned keeps its state,
// so buying another unit does not take it out of use.
void AddOnManager::AddUnits(AddOnItem& item, int stock) {
    item.SetStock(stock);
    if (!item.IsBought()) item.State = AddOnItemState::Ready;
    BoughtAddOnChanges = Stock.AddBoughtItem(item);
    BoughtAddOnsBoosterSumCache.reset();
}

void AddOnManager::BuyAddOn(const AddOnPtr& item, bool writeChange) { SetAsPreBoughtAddOn(item, 1, writeChange); }

bool AddOnManager::SetAsPreBoughtAddOn(const AddOnPtr& item, int stock, bool writeChange) {
    if (item->IsBought()) return false;
    AddUnits(*item, stock);
    if (writeChange) WriteChanges();
    return true;
}

void AddOnManager::BuyOneConsumableAddOn(const AddOnPtr& item, bool writeChange) {
    AddUnits(*item, item->Stock() + 1);
    if (writeChange) WriteChanges();
}

void AddOnManager::ConsumeOneAddOn(const AddOnPtr& item, bool writeChange) {
    Assert::State(item->IsBought(), "Add-on is not bought: {0}", item->ToString());
    item->SetStock(item->Stock() - 1);
    // `DisableAddOn` asserts that the item is enabled and leaves it Ready, so it has to run before
    // the state becomes NotBought. With units left, say 2 going to 1, state and booster sum stay
    // as they are.
    if (item->Stock() == 0) {
        if (item->IsEnabled()) DisableAddOn(item, false);
        item->State = AddOnItemState::NotBought;
        BoughtAddOnsBoosterSumCache.reset();
    }
    Stock.RemoveBoughtItem(*item);
    BoughtAddOnChanges = true;
    if (writeChange) WriteChanges();
}

// Appends the id without looking for it, so callers check `IsEnabled` first; a second call would
// list the id twice, while `DisableAddOn` takes out one.
void AddOnManager::EnableAddOn(const AddOnPtr& item, bool writeChange) {
    item->State = AddOnItemState::Enabled;
    EnabledAddOnChanges = Stock.AddEnabledItem(*item);
    if (writeChange) WriteChanges();
}

bool AddOnManager::SetAsPreEnabledAddOn(const AddOnPtr& item, bool writeChange) {
    Assert::State(item->IsBought(), "Add-on is not bought: {0}", item->ToString());
    if (item->IsEnabled()) return false;
    EnableAddOn(item, writeChange);
    return true;
}

void AddOnManager::DisableAddOn(const AddOnPtr& item, bool writeChange) {
    Assert::State(item->IsEnabled(), "Add-on is NOT enabled yet: {0}", item->ToString());
    item->State = AddOnItemState::Ready;
    Stock.RemoveEnabledItem(*item);
    EnabledAddOnChanges = true;
    if (writeChange) WriteChanges();
}

bool AddOnManager::IsAddOnNewlyUnlocked(const AddOnPtr& item) const {
    return std::ranges::count(Stock.NewlyUnlockedItems, item->Id()) > 0;
}

void AddOnManager::SetNewlyUnlockedAddOn(const AddOnPtr& item, bool writeChange) {
    Assert::State(Stock.AddNewlyUnlockedItem(*item), "Add-on already newly unlocked: {0}", item->ToString());
    NewlyUnlockedAddOnChanges = true;
    if (writeChange) WriteChanges();
}

void AddOnManager::SetNewlyUnlockedAddOns(const std::vector<AddOnPtr>& items, bool writeChanges) {
    Assert::HasLength(items, "items");
    // The items are marked without a write, so that the whole list costs at most one.
    for (const AddOnPtr& item : items) SetNewlyUnlockedAddOn(item, false);
    if (writeChanges) WriteChanges();
}

void AddOnManager::RemoveNewlyUnlockedAddOn(const AddOnPtr& item, bool writeChange) {
    Assert::State(Stock.RemoveNewlyUnlockedItem(*item), "Add-on not newly unlocked: {0}", item->ToString());
    NewlyUnlockedAddOnChanges = true;
    if (writeChange) WriteChanges();
}

void AddOnManager::RemoveNewlyUnlockedAddOns(const std::vector<AddOnPtr>& items, bool writeChanges) {
    Assert::HasLength(items, "items");
    for (const AddOnPtr& item : items) RemoveNewlyUnlockedAddOn(item, false);
    if (writeChanges) WriteChanges();
}

bool AddOnManager::WriteChanges(bool force) {
    if (!force && !AreChanges()) return false;
    // Kept aside because `ClearChanges` resets the flag before the event is fired. Clearing first
    // also means that a change made by a listener stays pending instead of being wiped. A forced
    // write without a purchase fires nothing.
    const bool bought = BoughtAddOnChanges;
    UserManager->SaveAddOnStock(Stock, force || BoughtAddOnChanges, force || EnabledAddOnChanges,
                                force || NewlyUnlockedAddOnChanges);
    ClearChanges();
    if (bought) Main::Instance->EventBus->FireEvent(EventId::ADDONS_CHANGE);
    return true;
}

}  // namespace tuvo

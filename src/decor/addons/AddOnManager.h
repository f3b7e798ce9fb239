#pragma once

#include "decor/addons/AddOnItem.h"
#include "decor/addons/AddOnStock.h"

namespace tuvo {

class UserManager;

// All furniture and clothes, and the only place where their ownership changes. With `writeChange` an operation
// stores the stock at once; a caller that changes several items passes false and ends with `WriteChanges`.
class AddOnManager {
public:
    tuvo::UserManager* UserManager = nullptr;
    AddOnStock Stock;

    // Makes every item anew and gives it its state from `stock`, or from the stored one.
    void Init(const AddOnStock* stock = nullptr);

    // Null for an id that the catalogue lacks.
    AddOnPtr GetAddOn(int id) const;
    std::vector<AddOnPtr> GetAddOnForCategoryId(int categoryId) const;
    std::vector<AddOnPtr> GetAddOnForCategoryIdNoBuy(int categoryId) const;
    // Of everything owned, worn or not.
    int BoughtAddOnsBoosterSum() const;
    bool IsAddOnUnlockedInLevel(const AddOnPtr& item, int level) const;

    void BuyAddOn(const AddOnPtr& item, bool writeChange);
    void EnableAddOn(const AddOnPtr& item, bool writeChange);
    void DisableAddOn(const AddOnPtr& item, bool writeChange);
    // For the items that every player starts with. False when there was nothing to change.
    bool SetAsPreBoughtAddOn(const AddOnPtr& item, int stock, bool writeChange);
    bool SetAsPreEnabledAddOn(const AddOnPtr& item, bool writeChange);
    void BuyOneConsumableAddOn(const AddOnPtr& item, bool writeChange);
    void ConsumeOneAddOn(const AddOnPtr& item, bool writeChange);

    // The mark on what a level-up has unlocked.
    bool IsAddOnNewlyUnlocked(const AddOnPtr& item) const;
    int NewlyUnlockedAddOnsCount() const { return static_cast<int>(Stock.NewlyUnlockedItems.size()); }
    void SetNewlyUnlockedAddOn(const AddOnPtr& item, bool writeChange);
    void SetNewlyUnlockedAddOns(const std::vector<AddOnPtr>& items, bool writeChanges);
    void RemoveNewlyUnlockedAddOn(const AddOnPtr& item, bool writeChange);
    void RemoveNewlyUnlockedAddOns(const std::vector<AddOnPtr>& items, bool writeChanges);

    // Stores the lists that changed, or with `force` all three. True when it wrote.
    bool WriteChanges(bool force = false);
    bool AreChanges() const { return BoughtAddOnChanges || EnabledAddOnChanges || NewlyUnlockedAddOnChanges; }
    void ClearChanges() { BoughtAddOnChanges = EnabledAddOnChanges = NewlyUnlockedAddOnChanges = false; }

private:
    void ApplyStock();
    void AddUnits(AddOnItem& item, int stock);

    std::vector<AddOnPtr> AllItems;  // in the catalogue's order
    std::unordered_map<int, AddOnPtr> m_itemsById;
    mutable std::optional<int> BoughtAddOnsBoosterSumCache;
    bool BoughtAddOnChanges = false;
    bool EnabledAddOnChanges = false;
    bool NewlyUnlockedAddOnChanges = false;
};

}  // namespace tuvo

#pragma once

#include "decor/addons/AddOnItemWrapper.h"

namespace tuvo {

class AddOnManager;

// All items of one kind, furniture or clothes, with the look-ups and level scans that both kinds share.
template <class T, class C>
class AbstractAddOnItemManager {
public:
    using Item = std::shared_ptr<T>;
    using Items = std::vector<Item>;

    virtual ~AbstractAddOnItemManager() = default;

    tuvo::AddOnManager* AddOnManager = nullptr;

    // Makes every item anew; due after each `AddOnManager::Init`.
    virtual void Setup() { allItems.clear(); }

    // Null when no listed item has that add-on.
    Item FindItem(int id) const;
    Items FindItemsForCategory(const C* category) const;
    static std::vector<AddOnPtr> ExtractAddOns(const Items& items);

    // At the pet's present level.
    Items UnlockedItems() const;
    bool HasAnyUnlockedItemBooster() const;
    int NonDefaultBoughtItemsCount() const;
    bool IsAnyNonDefaultItemBought() const { return NonDefaultBoughtItemsCount() > 0; }

    // The items whose level lies above `fromLevel` and not above `toLevel`. Without `includeAlreadyBought`, those that
    // are owned or already marked as new are left out.
    Items FindItemsToNewlyUnlockInLevels(int fromLevel, int toLevel, bool includeAlreadyBought) const;
    // Finds them and marks them as new.
    Items NewlyUnlockItemsInLevels(int fromLevel, int toLevel, bool writeChanges);
    int NewlyUnlockedItemCount() const { return NewlyUnlockedItemCountFromList(allItems); }
    int NewlyUnlockedItemCountForCategory(const C* category) const;

protected:
    void SortItemsByPosition();
    int NewlyUnlockedItemCountFromList(const Items& items) const;
    // Gives the player the category's default and leaves at most one item in use, which it answers. Writes nothing.
    Item KeepOneEnabled(const C* category);

    Items allItems;
};

}  // namespace tuvo

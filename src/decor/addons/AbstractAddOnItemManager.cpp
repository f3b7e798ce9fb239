/*
 * Answers look-ups and level scans for one kind of decor item by filtering the shared list
 * allItems, and leaves changes of state to the AddOnManager, which must be set before the methods
 * that use it run. Results are new vectors that share the items, so filtering never alters the
 * list itself. Newly unlocked items are found, reduced to their add-ons and marked there; the
 * counts later read those marks back.
 */
#include "decor/addons/AbstractAddOnItemManager.h"

#include "core/Main.h"
#include "decor/addons/AddOnManager.h"
#include "decor/rooms/RoomItem.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "framework/Assert.h"
#include "pet/MainGameLogic.h"

namespace tuvo {
namespace {

// The items that have an add-on and pass the test.
template <class Items, class Test>
Items WithAddOn(Items items, Test test) {
    // The null check comes first, so a test may use the add-on freely. The list was passed by
    // value and can be cut down in place.
    std::erase_if(items, [&](const auto& item) { return !item->AddOn || !test(item->AddOn); });
    return items;
}

}  // namespace

template <class T, class C>
auto AbstractAddOnItemManager<T, C>::FindItem(int id) const -> Item {
    const auto found =
        std::ranges::find_if(allItems, [&](const Item& item) { return item->AddOn && item->AddOn->Id() == id; });
    return found == allItems.end() ? nullptr : *found;
}

template <class T, class C>
auto AbstractAddOnItemManager<T, C>::FindItemsForCategory(const C* category) const -> Items {
    Items items = allItems;
    // Categories are compared by address, which works because each is one static object.
    std::erase_if(items, [&](const Item& item) { return item->Category != category; });
    return items;
}

template <class T, class C>
std::vector<AddOnPtr> AbstractAddOnItemManager<T, C>::ExtractAddOns(const Items& items) {
    std::vector<AddOnPtr> addOns;
    for (const Item& item : items) {
        if (item->AddOn) addOns.push_back(item->AddOn);
    }
    return addOns;
}

template <class T, class C>
auto AbstractAddOnItemManager<T, C>::UnlockedItems() const -> Items {
    // Read once, so that all items are judged at the same level.
    const int level = Main::Instance->MainGameLogic->Level();
    return WithAddOn(allItems,
                     [&](const AddOnPtr& addOn) { return AddOnManager->IsAddOnUnlockedInLevel(addOn, level); });
}

template <class T, class C>
bool AbstractAddOnItemManager<T, C>::HasAnyUnlockedItemBooster() const {
    // Ownership is not tested here.
    return !WithAddOn(UnlockedItems(), [](const AddOnPtr& addOn) { return addOn->Booster() > 0; }).empty();
}

template <class T, class C>
int AbstractAddOnItemManager<T, C>::NonDefaultBoughtItemsCount() const {
    // Defaults are left out because KeepOneEnabled hands them to the player without a purchase.
    return std::ranges::count_if(
        allItems, [](const Item& item) { return item->AddOn && !item->IsDefault() && item->AddOn->IsBought(); });
}

template <class T, class C>
auto AbstractAddOnItemManager<T, C>::FindItemsToNewlyUnlockInLevels(int fromLevel, int toLevel,
                                                                    bool includeAlreadyBought) const -> Items {
    return WithAddOn(allItems, [&](const AddOnPtr& addOn) {
        // For an unlock level of 5, going from 4 to 5 counts, since 4 < 5 is locked and 5 < 5 is
        // not. Going from 5 to 6 does not, so successive ranges neither miss nor repeat an item.
        const bool unlocks = addOn->IsLockedForLevel(fromLevel) && !addOn->IsLockedForLevel(toLevel);
        return unlocks && (includeAlreadyBought || !(addOn->IsBought() || AddOnManager->IsAddOnNewlyUnlocked(addOn)));
    });
}

template <class T, class C>
auto AbstractAddOnItemManager<T, C>::NewlyUnlockItemsInLevels(int fromLevel, int toLevel, bool writeChanges) -> Items {
    Items items = FindItemsToNewlyUnlockInLevels(fromLevel, toLevel, false);
    // With nothing found the manager is not called, even when writeChanges is set.
    if (!items.empty()) AddOnManager->SetNewlyUnlockedAddOns(ExtractAddOns(items), writeChanges);
    return items;
}

template <class T, class C>
int AbstractAddOnItemManager<T, C>::NewlyUnlockedItemCountForCategory(const C* category) const {
    return NewlyUnlockedItemCountFromList(FindItemsForCategory(category));
}

template <class T, class C>
int AbstractAddOnItemManager<T, C>::NewlyUnlockedItemCountFromList(const Items& items) const {
    return std::ssize(
        WithAddOn(items, [&](const AddOnPtr& addOn) { return AddOnManager->IsAddOnNewlyUnlocked(addOn); }));
}

template <class T, class C>
void AbstractAddOnItemManager<T, C>::SortItemsByPosition() {
    // An empty optional sorts before any number, so items without an add-on come first. Items with
    // equal positions keep their order.
    std::ranges::stable_sort(allItems, {}, [](const Item& item) {
        return item->AddOn ? std::optional(item->AddOn->Position()) : std::nullopt;
    });
}

template <class T, class C>
auto AbstractAddOnItemManager<T, C>::KeepOneEnabled(const C* category) -> Item {
    const Item& standBy = category->DefaultItem;
    Assert::State(standBy != nullptr, "The catalogue lacks the default item of {0}", category->ToString());
    // The default becomes owned even if another item turns out to be in use.
    if (standBy->AddOn) AddOnManager->SetAsPreBoughtAddOn(standBy->AddOn, 1, false);

    Item inUse;
    // The first enabled item in list order wins: with the first and third enabled, the third is
    // switched off. The loop runs over a copy of the list.
    for (const Item& item : FindItemsForCategory(category)) {
        if (!item->IsEnabled()) continue;
        if (inUse) {
            AddOnManager->DisableAddOn(item->AddOn, false);
        } else {
            inUse = item;
        }
    }
    // Null is a valid answer: nothing is in use and the default, having no add-on, stands for
    // wearing nothing.
    if (inUse || !standBy->AddOn) return inUse;
    AddOnManager->SetAsPreEnabledAddOn(standBy->AddOn, false);
    return standBy;
}

// The template bodies are in this source file, so other files can link only to the kinds
// instantiated here. A further kind needs its own line.
template class AbstractAddOnItemManager<RoomItem, RoomItemCategory>;
template class AbstractAddOnItemManager<WardrobeItem, WardrobeItemCategory>;

}  // namespace tuvo

/*
 * Turns the add-ons of the room categories into decoration items and answers queries over that one
 * list. Set-up fills the list, sorts it and then repairs which items are enabled; the lookups scan
 * the list from front to back.
 */
#include "decor/rooms/RoomItemManager.h"

#include "decor/addons/AddOnManager.h"
#include "decor/slots/RoomPrefabSlotItem.h"

namespace tuvo {

void RoomItemManager::Setup() {
    AbstractAddOnItemManager::Setup();
    for (RoomItemCategory* category : RoomItemCategory::AllCategories) InitItems(category);
    SortItemsByPosition();
    CheckAndFixItemsIntegrity();
}

void RoomItemManager::InitItems(RoomItemCategory* category) {
    // Cleared first, so a category whose DefaultId matches none of its add-ons ends with a null
    // default.
    category->DefaultItem = nullptr;
    for (const AddOnPtr& addOn : AddOnManager->GetAddOnForCategoryId(category->Id)) {
        const int id = addOn->Id();
        const auto slot =
            std::make_shared<RoomPrefabSlotItem>(id, addOn->ResourcePath() + ToText(id), addOn->MaterialPath());
        allItems.push_back(std::make_shared<RoomItem>(category, addOn, slot));
        if (id == category->DefaultId) category->DefaultItem = allItems.back();
    }
}

void RoomItemManager::CheckAndFixItemsIntegrity() {
    for (const RoomItemCategory* category : RoomItemCategory::AllCategories) KeepOneEnabled(category);
    AddOnManager->WriteChanges();
}

auto RoomItemManager::FindItemsForRoom(const Room* room) const -> Items {
    // Filters a copy, so allItems stays whole; a room without decoration gives an empty list.
    Items items = allItems;
    std::erase_if(items, [&](const Item& item) { return item->Category->Room != room; });
    return items;
}

int RoomItemManager::NewlyUnlockedItemsForRoom(const Room* room) const {
    return NewlyUnlockedItemCountFromList(FindItemsForRoom(room));
}

// Null when nothing in the category is enabled; if several items were, the first in the list would
// win.
auto RoomItemManager::GetEnabledRoomItemForCategory(const RoomItemCategory* category) const -> Item {
    for (const Item& item : allItems) {
        if (item->Category == category && item->IsEnabled()) return item;
    }
    return nullptr;
}

}  // namespace tuvo

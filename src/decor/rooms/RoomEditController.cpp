/*
 * Adds to the shared edit controller the room being decorated and the display of a visited
 * player's decoration.
 */
#include "decor/rooms/RoomEditController.h"

#include "core/Main.h"
#include "social/VisitController.h"

namespace tuvo {

void RoomEditController::OnEditEnter(const tuvo::Room* room) {
    EditController::OnEditEnter();
    Room = room;
}

void RoomEditController::SetVisitItems(const std::map<int, AddOnPtr>& addOns) {
    for (const RoomItemCategory* category : RoomItemCategory::AllCategories) {
        const auto chosen = addOns.find(category->Id);
        // A category that is missing from the map, or whose add-on has no matching item, gets its
        // default, so no slot keeps the player's own item.
        const Item item = chosen == addOns.end() ? nullptr : ItemManager->FindItem(chosen->second->Id());
        SelectSlotItem(item ? item : category->DefaultItem);
    }
}

void RoomEditController::UpdateVisitItems() { OnAddOnSlotChange(Main::Instance->VisitController->GetRoomItem()); }

}  // namespace tuvo

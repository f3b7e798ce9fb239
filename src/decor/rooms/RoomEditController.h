#pragma once

#include "decor/edit/EditController.h"
#include "decor/rooms/RoomItem.h"

namespace tuvo {

// Decorating: switching an item off brings back the default of its place.
class RoomEditController : public EditController<RoomItem, RoomItemCategory> {
public:
    // The room being decorated.
    const tuvo::Room* Room = nullptr;

    void OnEditEnter(const tuvo::Room* room);

    // Selects a visited player's add-ons, given by category id, in place of the player's own.
    void SetVisitItems(const std::map<int, AddOnPtr>& addOns);
    // Shows the visited player's decoration, and changes neither selections nor stock.
    void UpdateVisitItems();
    void ChangeVisitItems() { UpdateVisitItems(); }
};

}  // namespace tuvo

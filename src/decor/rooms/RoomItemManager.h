#pragma once

#include "decor/addons/AbstractAddOnItemManager.h"
#include "decor/rooms/RoomItem.h"

namespace tuvo {

// All decoration. After its set-up the player owns every default, and each category has one item in use.
class RoomItemManager : public AbstractAddOnItemManager<RoomItem, RoomItemCategory> {
public:
    void Setup() override;

    Items FindItemsForRoom(const Room* room) const;
    int NewlyUnlockedItemsForRoom(const Room* room) const;
    Item GetEnabledRoomItemForCategory(const RoomItemCategory* category) const;

private:
    void InitItems(RoomItemCategory* category);
    void CheckAndFixItemsIntegrity();
};

}  // namespace tuvo

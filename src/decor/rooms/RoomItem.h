#pragma once

#include "decor/addons/AddOnItemWrapper.h"
#include "decor/rooms/Room.h"

namespace tuvo {

class RoomItem;

// A place in a room that always holds exactly one piece of decoration.
class RoomItemCategory : public AddOnItemCategory<RoomItem> {
public:
    static RoomItemCategory* const TerraceBackground;
    static RoomItemCategory* const TerraceWindow;
    static RoomItemCategory* const TerraceRug;
    static RoomItemCategory* const TerraceTable;
    static RoomItemCategory* const TerraceFloor;
    static RoomItemCategory* const KitchenTable;
    static RoomItemCategory* const KitchenIcebox;
    static RoomItemCategory* const KitchenWindow;
    static RoomItemCategory* const KitchenWall;
    static RoomItemCategory* const BathroomWall;
    static RoomItemCategory* const BathroomBathTub;
    static RoomItemCategory* const BathroomTiles;
    static RoomItemCategory* const BathroomSink;
    static RoomItemCategory* const BedroomBed;
    static RoomItemCategory* const BedroomBedspread;
    static RoomItemCategory* const BedroomLamp;
    static RoomItemCategory* const BedroomWall;
    static const std::array<RoomItemCategory*, 17> AllCategories;

    RoomItemCategory(const tuvo::Room* room, int id, std::string_view icon, int defaultId);

    const tuvo::Room* const Room;
    // The add-on that a new player's house has here.
    const int DefaultId;
};

// A piece of decoration. It always has an add-on.
class RoomItem : public AddOnItemWrapper<RoomItemCategory> {
public:
    using AddOnItemWrapper::AddOnItemWrapper;
};

using Furnishing = ItemsByCategory<RoomItem, RoomItemCategory>;

}  // namespace tuvo

/*
 * Defines the rooms as one fixed table and hands out the addresses of its rows, so that comparing
 * pointers is enough to tell rooms apart.
 */
#include "decor/rooms/Room.h"

#include "core/Level.h"

namespace tuvo {
namespace {

const Room Rooms[] = {
    {"浴 室", Level::Bathroom, Level::EditBathroom},
    {"卧 室", Level::Bedroom, Level::EditBedroom},
    {"厨 房", Level::Kitchen, Level::EditKitchen},
    {"客 厅", Level::Terrace, Level::EditTerrace},
    {"选人主界面", Level::RoleSelect, Level::EditRoleSelect},
};

}  // namespace

// The indices follow the order of the rows above. A row inserted in the middle would shift the
// rooms behind every later pointer.
const Room* const Room::Bathroom = &Rooms[0];
const Room* const Room::Bedroom = &Rooms[1];
const Room* const Room::Kitchen = &Rooms[2];
const Room* const Room::Terrace = &Rooms[3];
const Room* const Room::RoleSelect = &Rooms[4];
const std::array<const Room*, 5> Room::AllRooms{Bathroom, Bedroom, Kitchen, Terrace, RoleSelect};

std::string Room::ToString() const { return Format("[Room: Id={0}, Level={1}]", Id, Level->ToString()); }

}  // namespace tuvo

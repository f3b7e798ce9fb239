#pragma once

#include "framework/Prelude.h"

namespace tuvo {

class Level;

// A room of the house, with the scenes in which it is lived in and decorated. Compared by identity.
struct Room {
    static const Room* const Bathroom;
    static const Room* const Bedroom;
    static const Room* const Kitchen;
    static const Room* const Terrace;
    static const Room* const RoleSelect;
    static const std::array<const Room*, 5> AllRooms;

    std::string Id;  // the name that the player reads
    const tuvo::Level* Level;
    const tuvo::Level* EditLevel;

    std::string ToString() const;
};

}  // namespace tuvo

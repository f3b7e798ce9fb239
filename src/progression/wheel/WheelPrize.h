#pragma once

#include "net/messages/Common.h"

namespace tuvo {

// What a turn of the lucky wheel can win.
struct WheelPrize {
    // In place of an item id: a visit to a random player's room.
    static constexpr int RoomVisit = -2;

    Cmd::ExchangeItem Item;
    // How far the wheel comes to rest from its start, clockwise, and which sector then lights up.
    float Angle = 0;
    int Highlight = 0;

    // The prize of a number from 1 to 100, at the pet's present level.
    static WheelPrize ForDraw(int number);
    static WheelPrize Draw();
    // What the best pasture building that the pet's level allows produces.
    static int GetFarmHighestID();
    static void Credit(const Cmd::ExchangeItem& item);
};

}  // namespace tuvo

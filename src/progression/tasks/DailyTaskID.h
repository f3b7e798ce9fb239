#pragma once

namespace tuvo {

// The daily tasks, by the id of their table row.
enum class DailyTaskID {
    VisitFriend = 1,
    OpenDressRoom,
    ShareGame,
    Eat,
    Shower,
    GotoToliet,
    WashTeeth,
    Sleep,
    PlayGame,
    CompleteTask,
    SellWheat,
    SellCorn,
    SellCabbage,
    SellCarrots,
    SellPeas,
    SellRape,
    SellEgg,
    SellMilk,
    SellMeet,
    SellMutton,
    SellGooseEgg,
    SellHoney,
    SellBreak,
    SellIceCream,
    SellHotDog,
    SellCake,
    SellPopc,
    SellRoastMeat,
};

}  // namespace tuvo

/*
 * Turns a number from 1 to 100 into a prize, with the angle and sector where the wheel stops, and
 * credits prizes to the player. ForDraw looks the number up in a table and fills in what depends
 * on the pet's level; Credit passes the item to whoever keeps its balance.
 */
#include "progression/wheel/WheelPrize.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "data/tables/TableManager.h"
#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"
#include "farm/pasture/PastureController.h"
#include "pet/MainGameLogic.h"

namespace tuvo {
namespace {

constexpr int Product = -1;
constexpr int AsManyAsLevel = -1;

struct Sector {
    int LastNumber;
    int Item;
    int Count;
    float Angle;
};

// LastNumber must rise and end at 100. Each row wins from the number after the previous row's: 11
// to 15 give 1000 coins, and 82 alone gives diamonds. A row's index is also its Highlight, so the
// order must match the window's sector effects.
constexpr std::array<Sector, 10> Sectors{{
    {10, Product, 2, 0},
    {15, ItemId::Coin, 1000, 72},
    {20, ItemId::Coin, AsManyAsLevel, 180},
    {31, ItemId::Experience, 50, 144},
    {41, ItemId::Experience, AsManyAsLevel, 216},
    {61, ItemId::Coin, AsManyAsLevel, 108},
    {81, WheelPrize::RoomVisit, 0, 252},
    {82, ItemId::Diamond, 100, 36},
    {91, ItemId::Flower, 5, 324},
    {100, ItemId::Egg, 5, 288},
}};

}  // namespace

WheelPrize WheelPrize::ForDraw(int number) {
    const auto sector = std::ranges::lower_bound(Sectors, number, {}, &Sector::LastNumber);
    const int item = sector->Item == Product ? GetFarmHighestID() : sector->Item;
    const int count = sector->Count == AsManyAsLevel ? Main::Instance->MainGameLogic->Level() : sector->Count;
    return {{item, count}, sector->Angle, static_cast<int>(sector - Sectors.begin())};
}

WheelPrize WheelPrize::Draw() { return ForDraw(Random::Range(1, 101)); }

int WheelPrize::GetFarmHighestID() {
    const auto& buildings = Main::Instance->TableManager->GetTable<PastureTable>();
    const int level = Main::Instance->MainGameLogic->Level();
    const PastureTable* best = nullptr;
    for (const PastureTable& building : buildings) {
        // Between equal unlock levels the first row wins. If none qualifies, the building DATA_ID
        // is used.
        if (building.UnlockLv <= level && building.UnlockLv > (best ? best->UnlockLv : 0)) best = &building;
    }
    return (best ? *best : buildings.At(PastureController::DATA_ID)).ProduceID;
}

void WheelPrize::Credit(const Cmd::ExchangeItem& item) {
    switch (item.id) {
        // A visit has nothing to credit; the window starts it.
        case RoomVisit: break;
        case ItemId::Experience: Main::Instance->MainGameLogic->ApplyXpChange(item.num, true); break;
        case ItemId::Flower: Main::Instance->UserManager->AddFlower(item.num); break;
        case ItemId::Egg: Main::Instance->UserManager->AddEgg(item.num); break;
        default: Main::Instance->PurchaseManager->GetRewardItem(item.id, item.num);
    }
}

}  // namespace tuvo

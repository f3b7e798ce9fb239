#pragma once

#include <string>
#include <string_view>

// The item ids that the rules name. Any other item's kind is told by the leading digits of its id.
namespace tuvo::ItemId {

inline constexpr int Coin = 990001;
inline constexpr int Experience = 990002;
inline constexpr int Diamond = 990004;
inline constexpr int Battery = 990005;
inline constexpr int Flower = 990006;
inline constexpr int Egg = 990007;
inline constexpr int MoonStone = 990010;
inline constexpr int TravelEnergy = 990011;

inline constexpr int EnergyPotion = 400101;
inline constexpr int HungerPotion = 400102;
inline constexpr int HealingPotion = 400103;

// The treasure chest's rare prize.
inline constexpr int CowCostume = 9101438;
// Listed among rewards, but not owned as items.
inline constexpr int VipBalloon = 9317403;
inline constexpr int VipParasol = 9317404;
inline constexpr int LandPlot = 9999999;

inline bool BeginsWith(int id, std::string_view digits) { return std::to_string(id).starts_with(digits); }
inline bool IsCurrency(int id) { return BeginsWith(id, "990"); }
inline bool IsFood(int id) { return BeginsWith(id, "40"); }
inline bool IsPotion(int id) { return id == EnergyPotion || id == HungerPotion || id == HealingPotion; }
inline bool IsOutfit(int id) { return BeginsWith(id, "91"); }
inline bool IsFurniture(int id) { return BeginsWith(id, "92"); }
inline bool IsBarnItem(int id) { return BeginsWith(id, "994"); }
inline bool IsPastureBuilding(int id) { return BeginsWith(id, "93171"); }
inline bool IsParkFacility(int id) { return BeginsWith(id, "93172"); }

}  // namespace tuvo::ItemId

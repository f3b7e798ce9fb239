#pragma once

#include "framework/Prelude.h"

namespace tuvo {

struct GoldshopTable;

// What the shop's three tabs offer.
namespace GoldShopModel {

std::vector<int> GoldShopItemIDList();
// The table's last diamond pack is not for sale.
std::vector<int> StoneShopItemIDList();
// The products of the discount tab that the player can still use.
std::vector<int> WechatList();
// A tenth off the whole yuan of the price: "5.4元".
std::string DiscountPriceText(double price);

// Null for an id that the shop's table lacks.
const GoldshopTable* GetShopData(int id);

}  // namespace GoldShopModel
}  // namespace tuvo

/*
 * Answers what the shop can sell from the tables and the player's purchase records, and keeps no
 * state of its own between calls. Two of the lists pick rows of the shop's table by type, while
 * the third starts from a fixed set of products and drops those the player has. The ids of the
 * table lists can be looked up again through GetShopData.
 */
#include "economy/shop/GoldShopModel.h"

#include "album/photo/ARDataControl.h"
#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "economy/GiftManager.h"
#include "economy/SDKProduct.h"
#include "world/manager/PetManager.h"

namespace tuvo::GoldShopModel {
namespace {

enum RowType { CoinPack = 1, DiamondPack = 3 };

std::vector<int> IdsOf(RowType type) {
    std::vector<int> ids;
    for (const GoldshopTable& row : Main::Instance->TableManager->GetTable<GoldshopTable>()) {
        if (row.type == type) ids.push_back(row.id);
    }
    return ids;
}

// Ownership is recorded in several places, so a product whose record lies outside IsBought needs
// its own case; without one it falls to the default.
bool HasAlready(int product) {
    const GiftManager& gifts = *Main::Instance->GiftManager;
    switch (product) {
        case SDKProduct::GiftWeekDiamond: return gifts.IsBuyWeek(GiftManager::Week::Diamond);
        case SDKProduct::GiftWeekGold: return gifts.IsBuyWeek(GiftManager::Week::Gold);
        case SDKProduct::ARTenvi: return ARDataControl::Instance().CheckRoleStatus(product);
        case SDKProduct::Dog: return Main::Instance->PetManager->IsHasDog();
        default: return gifts.IsBought(product);
    }
}

}  // namespace

std::vector<int> GoldShopItemIDList() { return IdsOf(CoinPack); }

std::vector<int> StoneShopItemIDList() {
    std::vector<int> ids = IdsOf(DiamondPack);
    // The last pack in table order goes, whatever its id. The check is needed because pop_back on
    // an empty vector is undefined.
    if (!ids.empty()) ids.pop_back();
    return ids;
}

std::vector<int> WechatList() {
    using P = SDKProduct;
    std::vector<int> products = {P::Diamond50, P::Diamond150,  P::Diamond500,    P::GiftWeekDiamond, P::GiftWeekGold,
                                 P::GiftVip,   P::GiftGrow,    P::GiftGunGun,    P::GiftShuai,       P::ARTenvi,
                                 P::Dog,       P::EngryPotion, P::HealingPotion, P::HungerPotion};
    std::erase_if(products, HasAlready);
    return products;
}

std::string DiscountPriceText(double price) {
    // The cast drops the fraction first, then the sum stays in whole tenths: 6.5 becomes 6, then
    // 54, shown as 5.4元, while 50 gives 450 and shows as 45元.
    const int tenths = static_cast<int>(price) * 9;
    return tenths % 10 == 0 ? Format("{}元", tenths / 10) : Format("{}.{}元", tenths / 10, tenths % 10);
}

const GoldshopTable* GetShopData(int id) { return Main::Instance->TableManager->GetTableData<GoldshopTable>(id); }

}  // namespace tuvo::GoldShopModel

/*
 * Lists what the paid packages and the daily reward contain, as fixed pairs of item id and amount.
 */
#include "economy/GiftContents.h"

#include "economy/ItemId.h"
#include "economy/SDKProduct.h"

namespace tuvo {

RewardList GiftContents(int product) {
    using namespace ItemId;
    switch (product) {
        case SDKProduct::GiftVip: return {{9101434, 1}, {Diamond, 1500}, {VipBalloon, 1}, {VipParasol, 1}};
        case SDKProduct::GiftNew: return {{Coin, 1000}, {Diamond, 100}};
        case SDKProduct::GiftGrow: return {{EnergyPotion, 15}, {HealingPotion, 10}, {HungerPotion, 15}};
        // GiftManager takes this package and the next off sale once every entry is an owned
        // add-on, so an entry that is no add-on, such as coins, would keep that from happening.
        case SDKProduct::GiftGunGun: return {{9101419, 1}, {9101433, 1}, {9101435, 1}};
        case SDKProduct::GiftShuai: return {{9101418, 1}, {9101407, 1}, {9101412, 1}};
        case SDKProduct::GiftMonth: return {{9101437, 1}, {EnergyPotion, 1}, {Coin, 1000}, {Diamond, 100}};
        case SDKProduct::Giftjidi: return {{9101431, 1}, {EnergyPotion, 1}, {Coin, 3000}, {Diamond, 100}};
        case SDKProduct::GiftjidiPet: return {{Coin, 10000}, {Diamond, 166}, {product, 1}};
        default: return {};
    }
}

RewardList DayRewardContents() { return {{994302, 3}, {994301, 2}, {ItemId::Coin, 100}}; }

}  // namespace tuvo

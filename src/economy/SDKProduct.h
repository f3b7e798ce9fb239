#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// The catalogue of everything that is bought with real money.
struct SDKProduct {
    // The numbers in the diamond packs' names are not their amounts.
    enum : int {
        ARBig = 1001,
        ARTwo = 2001,
        ARTenvi = 3001,
        EngryPotion = 400101,
        HungerPotion = 400102,
        HealingPotion = 400103,
        Diamond50 = 700006,
        Diamond150 = 700007,
        Diamond500 = 700008,
        Diamond10000 = 700009,
        GiftVip = 700010,
        GiftNew = 700012,
        GiftGrow = 700014,
        GiftGunGun = 700018,
        GiftShuai = 700019,
        GiftWeekDiamond = 700020,
        GiftWeekGold = 700021,
        GiftMonth = 700022,
        GiftAllRole = 700023,
        BuyAnyCloth = 700024,
        Giftjidi = 700025,
        BuyPaint = 700026,
        GiftjidiPet = 700027,
        GiftEnergy = 700028,
        DoubleCoin = 700029,
        Dog = 906101,
    };

    struct ProductData {
        std::string Key_ForAndroid;  // the pay code
        std::string Key_ForIos;
        double Price = 0;  // in yuan
        std::string Name;
        int Amount = 1;  // a diamond pack's diamonds
        std::string UmengId;
        int IosPrice = 0;
        std::string Altas;
        std::string Icon;
        std::string ShowName;  // the discount tab prefers it to `Name`
        bool BuyHide = false;  // the discount tab drops the product once it is bought
    };

    // Two products share a pay code, so the order matters.
    static const OrderedMap<int, ProductData> Products;

    static bool IsDiamondPack(int id) { return id >= Diamond50 && id <= Diamond10000; }
    // The price in its shortest form, with the unit: "0.1元".
    static std::string PriceText(int id);
    // The first product with this pay code, or whose promotion or discount code it is; 0 when there is none.
    static int GetProductIDByAndriodKey(std::string_view code);
};

}  // namespace tuvo

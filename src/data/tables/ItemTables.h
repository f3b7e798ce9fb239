#pragma once

#include "data/tables/TableID.h"
#include "framework/Prelude.h"

// Things that the player owns, buys and wins.
namespace tuvo {

// Currencies and other items.
struct ItemTable {
    static constexpr TableID Table = TableID::ItemTableID;

    int Id = 0;
    std::string Name;
    std::string Description;
    std::string Icon;
    int Itemskill = 0;
    int Skillparam = 0;

    void Describe(Fields& fields);
};

// A piece of clothing or furniture.
struct DecorationTable {
    static constexpr TableID Table = TableID::DecorationTableID;

    int Id = 0;
    std::string Name;
    std::string Description;
    int Category = 0;
    int Position = 0;
    int Isbuy = 0;
    int Buytype = 0;
    int Price = 0;
    int Directbuy = 0;
    int Directprice = 0;
    int Unlocktype = 0;
    int UnlockLevel = 0;
    int Requestindex = 0;
    int Booster = 0;
    std::string Resource;
    std::string HeadResource;
    std::string EyeResource;
    std::string TieResource;
    std::string DressResource;
    std::string MaterialResource;

    void Describe(Fields& fields);
};

// A food.
struct FoodTable {
    static constexpr TableID Table = TableID::FoodTableID;

    int Id = 0;
    int type = 0;
    int Line = 0;
    int Number = 0;
    int SellNumber = 0;
    std::string Icon;
    std::string Name;
    std::string Description;
    int CoinType = 0;
    int CostPrice = 0;
    int Isdiscount = 0;
    int Discount = 0;
    int DiscountPrice = 0;
    int Play = 0;
    int Eat = 0;
    int Wash = 0;
    int Sleep = 0;

    void Describe(Fields& fields);
};

// A page of the food shop; the id is the food type plus 1.
struct FoodTypeTable {
    static constexpr TableID Table = TableID::FoodTypeTableID;

    int Id = 0;
    int level = 0;
    std::string name;
    std::string icon2;
    std::string icon1;
    std::string icon3;

    void Describe(Fields& fields);
};

// A drop group.
struct DropTable {
    static constexpr TableID Table = TableID::DropTableID;

    int id = 0;
    int algorithm = 0;
    int argument = 0;
    int mustDrop = 0;
    std::vector<int> subDrop = std::vector<int>(4);
    std::vector<int> weight = std::vector<int>(4);

    void Describe(Fields& fields);
};

// A group that drop groups draw from.
struct SubdropTable {
    static constexpr TableID Table = TableID::SubdropTableID;

    int id = 0;
    int subalgorithm = 0;
    std::vector<int> dropItem = std::vector<int>(4);
    std::vector<int> dropNum = std::vector<int>(4);
    std::vector<int> subweight = std::vector<int>(4);

    void Describe(Fields& fields);
};

// A row of the coin and diamond shop. Prices are in hundredths.
struct GoldshopTable {
    static constexpr TableID Table = TableID::GoldshopTableID;

    int id = 0;
    int type = 0;
    int isbuyvanish = 0;
    std::string icon;
    std::string name;
    std::string info;
    int commoditytype = 0;
    int commoditynum = 0;
    int buytype = 0;
    int startprice = 0;
    int isdiscount = 0;
    int discountrate = 0;
    int endprice = 0;

    void Describe(Fields& fields);
};

}  // namespace tuvo

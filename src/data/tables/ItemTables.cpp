/*
 * Lists the columns of the item, clothing, food, drop and shop tables. Each Describe names its
 * struct's members to Fields in declaration order, and the string has to follow the member's
 * letter case, which differs between tables. No values are checked or converted here.
 */
#include "data/tables/ItemTables.h"

namespace tuvo {

void ItemTable::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("Name", Name).Add("Description", Description);
    fields.Add("Icon", Icon).Add("Itemskill", Itemskill).Add("Skillparam", Skillparam);
}

void DecorationTable::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("Name", Name).Add("Description", Description);
    fields.Add("Category", Category).Add("Position", Position).Add("Isbuy", Isbuy);
    fields.Add("Buytype", Buytype).Add("Price", Price).Add("Directbuy", Directbuy);
    fields.Add("Directprice", Directprice).Add("Unlocktype", Unlocktype).Add("UnlockLevel", UnlockLevel);
    fields.Add("Requestindex", Requestindex).Add("Booster", Booster).Add("Resource", Resource);
    // The resource columns are text, not numeric ids.
    fields.Add("HeadResource", HeadResource).Add("EyeResource", EyeResource).Add("TieResource", TieResource);
    fields.Add("DressResource", DressResource).Add("MaterialResource", MaterialResource);
}

void FoodTable::Describe(Fields& fields) {
    // `type` links a food to its shop page: by the header's rule, type 2 belongs to the
    // FoodTypeTable row with Id 3.
    fields.Add("Id", Id).Add("type", type).Add("Line", Line);
    fields.Add("Number", Number).Add("SellNumber", SellNumber).Add("Icon", Icon);
    fields.Add("Name", Name).Add("Description", Description).Add("CoinType", CoinType);
    fields.Add("CostPrice", CostPrice).Add("Isdiscount", Isdiscount).Add("Discount", Discount);
    fields.Add("DiscountPrice", DiscountPrice).Add("Play", Play).Add("Eat", Eat);
    fields.Add("Wash", Wash).Add("Sleep", Sleep);
}

void FoodTypeTable::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("level", level).Add("name", name);
    // icon2 comes before icon1 as in the struct; each name is still paired with its own member.
    fields.Add("icon2", icon2).Add("icon1", icon1).Add("icon3", icon3);
}

void DropTable::Describe(Fields& fields) {
    fields.Add("id", id).Add("algorithm", algorithm).Add("argument", argument);
    // subDrop and weight are lists that start as four zeros, while the other columns are single
    // numbers.
    fields.Add("mustDrop", mustDrop).Add("subDrop", subDrop).Add("weight", weight);
}

void SubdropTable::Describe(Fields& fields) {
    // The three lists of this table start with four zeros each, so a change of length concerns all
    // of them.
    fields.Add("id", id).Add("subalgorithm", subalgorithm).Add("dropItem", dropItem);
    fields.Add("dropNum", dropNum).Add("subweight", subweight);
}

void GoldshopTable::Describe(Fields& fields) {
    fields.Add("id", id).Add("type", type).Add("isbuyvanish", isbuyvanish);
    fields.Add("icon", icon).Add("name", name).Add("info", info);
    fields.Add("commoditytype", commoditytype).Add("commoditynum", commoditynum).Add("buytype", buytype);
    // With prices in hundredths, a startprice of 600 means 6.00. The endprice is a column of its
    // own and is not worked out from discountrate here.
    fields.Add("startprice", startprice).Add("isdiscount", isdiscount).Add("discountrate", discountrate);
    fields.Add("endprice", endprice);
}

}  // namespace tuvo

/*
 * Checks the food stock against its stored copy, the shelves built from the food tables, and
 * buying. The stock object is a singleton, so the tests keep one reference to it and read the
 * stored record separately. A change is therefore proved on both sides: in memory through the
 * reference, and in the preferences through a fresh parse.
 */
#include "rooms/foodshop/FoodShopData.h"

#include "data/tables/ItemTables.h"
#include "framework/Errors.h"
#include "framework/UserPrefs.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FoodShopDataTest : public GameFixture {
protected:
    static std::vector<FoodEntity> Stored() {
        return UserPrefs::GetXml<FoodShopEntity>(FoodShopData::PrefPath).value().Data;
    }
    // The owned count is an out argument that callers here have no use for, so it is dropped.
    static const FoodTable* Food(int id) {
        int owned = 0;
        return FoodShopData::Instance().GetFoodInfo(id, owned);
    }

    FoodShopData& shop = FoodShopData::Instance();
};

TEST_F(FoodShopDataTest, EveryChangeOfTheStockIsStored) {
    // An unparsable record must not stop a new game: the stock starts empty and is stored as such.
    Play("set pref FoodShop.FoodShopEntity \"not a record\"");
    NewGame();
    EXPECT_THAT(Stored(), IsEmpty());

    shop.AddFood(400101, 15);
    shop.AddFood(400201, 1);
    shop.AddFood(400101, 1);
    // This id adds no entry, while the two calls for 400101 merge into one: 15 + 1 = 16.
    shop.AddFood(990001, 5);
    EXPECT_THAT(Stored(), ElementsAre(FoodEntity{400101, 16}, FoodEntity{400201, 1}));

    // Eating the last piece removes the entry instead of leaving a zero, so a second Eat throws.
    shop.Eat(Food(400201));
    EXPECT_THROW(shop.Eat(Food(400201)), ArgumentError);
    EXPECT_THAT(Stored(), ElementsAre(FoodEntity{400101, 16}));

    shop.Load({{400305, 2}});
    EXPECT_THAT(Stored(), ElementsAre(FoodEntity{400305, 2}));

    // Reset removes the stored record only; the stock in memory stays as it was.
    FoodShopData::Reset();
    Play("expect not pref FoodShop.FoodShopEntity");
    EXPECT_THAT(shop.Entity->Data, ElementsAre(FoodEntity{400305, 2}));
}

TEST_F(FoodShopDataTest, PagesOpenByLevelAndSkipRowsThatFitNoShelf) {
    NewGame();
    EXPECT_THAT(shop.FindItemsToNewlyUnlockInLevels(0, 1), IsEmpty());
    EXPECT_THAT(shop.FindItemsToNewlyUnlockInLevels(3, 5), ElementsAre(shop.FoodPages[4].Table));

    // The edited rows count only once Init has rebuilt the pages.
    Play("set row 30006 400201 type 9; set row 30006 400206 Line 7");
    shop.Init();
    std::vector<size_t> foodsOnShelves;
    for (const FoodPlatform& shelf : shop.FoodPages[1].Platforms) foodsOnShelves.push_back(shelf.Tables.size());
    EXPECT_THAT(foodsOnShelves, ElementsAre(1, 2, 1));
}

TEST_F(FoodShopDataTest, APriceThatCannotBeMetLeadsToTheCoinShop) {
    NewGame();
    // One of each food takes all 30 coins and two of the diamonds. The second round finds 0 coins
    // and 1 diamond, so neither purchase goes through and the stock stays at one each.
    Play("set coins 30; set diamonds 3");
    for (const int id : {400201, 400206}) shop.Buy(Food(id));
    Play("expect coins = 0; expect diamonds = 1; expect not window 3002");

    for (const int id : {400201, 400206}) shop.Buy(Food(id));
    Play("until window 3002; expect diamonds = 1");
    EXPECT_THAT(Stored(), ElementsAre(FoodEntity{400201, 1}, FoodEntity{400206, 1}));
}

}  // namespace
}  // namespace tuvo

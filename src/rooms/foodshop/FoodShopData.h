#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace tuvo {

class FoodShopController;
struct FoodTable;
struct FoodTypeTable;

struct FoodEntity {
    int FoodId = 0;
    int Count = 0;

    void Describe(Fields& fields) { fields.Add("FoodId", FoodId).Add("Count", Count); }
    bool operator==(const FoodEntity&) const = default;
};

// The stock, in the order in which foods were first added.
struct FoodShopEntity {
    std::vector<FoodEntity> Data;

    void Describe(Fields& fields) { fields.Add("Data", Data); }
};

// Also the index of the type's page.
enum class FoodType { Liquid, Snack, Vege, Fruit, Cake };

// A shelf of the shop.
struct FoodPlatform {
    std::vector<const FoodTable*> Tables;
    // Those of the last food on it.
    int CostMoney = 0;
    tuvo::FoodType FoodType = tuvo::FoodType::Liquid;
};

struct FoodPage {
    const FoodTypeTable* Table = nullptr;
    std::vector<FoodPlatform> Platforms;
};

// The player's food and the catalogue of the food shop. Every grant of food goes through `AddFood`.
class FoodShopData : public Singleton<FoodShopData> {
public:
    static constexpr int FOOD_TYPE_NUM = 5;
    static constexpr const char* PrefPath = "FoodShop.FoodShopEntity";

    // Absent until `Init`; until then nothing can be added, eaten or bought.
    std::optional<FoodShopEntity> Entity;
    std::array<FoodPage, FOOD_TYPE_NUM> FoodPages;
    Ref<FoodShopController> Controller;

    void Init();
    void Load();
    // Replaces the stock by a restored one.
    void Load(std::vector<FoodEntity> list);
    void InitEntity() { Load(std::vector<FoodEntity>()); }
    void ClearPrefs() { InitEntity(); }
    void Save() const;
    // Deletes only the stored record.
    static void Reset();

    // Ignores an id that is no food.
    void AddFood(int id, int num);
    // Throws when the food is not owned.
    void Eat(const FoodTable* table);
    // The food's row, or null, and how many are owned.
    const FoodTable* GetFoodInfo(int id, int& num) const;
    // The pages that open after `fromLevel`, up to and including `toLevel`.
    std::vector<const FoodTypeTable*> FindItemsToNewlyUnlockInLevels(int fromLevel, int toLevel) const;

    // Pays for one and adds it; a price that cannot be met leads to the coin or diamond shop.
    void Buy(const FoodTable* table);

private:
    void Shelve(const FoodTable& food);
    bool Pay(const FoodTable& food);
    void BuyCallBack(const Value& result);
};

}  // namespace tuvo

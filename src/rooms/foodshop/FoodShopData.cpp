/*
 * Keeps the player's stock of food, builds the shop's pages from the tables and takes payment.
 * Init loads the stock, then puts the rows of the food table on their shelves. A purchase goes
 * through Pay and, once coins or diamonds are taken, through AddFood, which saves and then fires
 * an event. Real money goes another way, out to the platform and back into BuyCallBack.
 */
#include "rooms/foodshop/FoodShopData.h"

#include "data/tables/ItemTables.h"
#include "data/tables/TableManager.h"
#include "economy/GiftManager.h"
#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"
#include "framework/Assert.h"
#include "framework/EventBus.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "pet/OwnPet.h"
#include "platform/SDKManager.h"
#include "rooms/foodshop/FoodShopController.h"

namespace tuvo {
namespace {

const TableManager& Tables() { return *Main::Instance->TableManager; }

}  // namespace

void FoodShopData::Init() {
    Load();
    // Table rows are numbered from 1, pages from 0. Each page starts again with no shelves, so a
    // repeated Init does not double them.
    for (int i = 0; i < FOOD_TYPE_NUM; ++i) FoodPages[i] = {Tables().GetTableData<FoodTypeTable>(i + 1), {}};
    for (const FoodTable& food : Tables().GetTable<FoodTable>()) Shelve(food);
}

void FoodShopData::Shelve(const FoodTable& food) {
    auto* shelves = food.type >= 1 && food.type <= FOOD_TYPE_NUM ? &FoodPages[food.type - 1].Platforms : nullptr;
    // A shelf is opened by the first food that names it, so Line may be at most one past the last
    // shelf: with two shelves, 3 adds the third and 4 is an error. The first food of a line must
    // therefore come after those of the lines before it.
    if (!shelves || food.Line < 1 || food.Line > std::ssize(*shelves) + 1) {
        return GameLog::Error("Food {0} fits on no shelf", food.Id);
    }
    FoodPlatform& shelf = food.Line > std::ssize(*shelves) ? shelves->emplace_back() : (*shelves)[food.Line - 1];
    shelf.Tables.push_back(&food);
    shelf.CostMoney = food.CostPrice;
    shelf.FoodType = static_cast<FoodType>(food.type - 1);
}

void FoodShopData::Load() {
    // A stock already in memory is kept; an empty one is begun only when none is stored either.
    if (!Entity) Entity = UserPrefs::GetXml<FoodShopEntity>(PrefPath);
    if (!Entity) InitEntity();
}

// Stored at once, so that a restored stock outlives a kill before the next meal.
void FoodShopData::Load(std::vector<FoodEntity> list) {
    Entity = FoodShopEntity{std::move(list)};
    Save();
}

void FoodShopData::Save() const {
    UserPrefs::SetXml(PrefPath, Entity.value());
    UserPrefs::Save();
}

void FoodShopData::Reset() { UserPrefs::Remove(PrefPath); }

void FoodShopData::AddFood(int id, int num) {
    if (!Entity || !Tables().GetTableData<FoodTable>(id)) return;
    const auto owned = std::ranges::find(Entity->Data, id, &FoodEntity::FoodId);
    if (owned == Entity->Data.end()) {
        Entity->Data.push_back({id, num});
    } else {
        owned->Count += num;
    }
    Save();
    Main::Instance->EventBus->FireEvent(EventId::FOOD_STOCK_CHANGE);
}

void FoodShopData::Eat(const FoodTable* table) {
    if (!Entity) return;
    const auto owned = std::ranges::find(Entity->Data, table->Id, &FoodEntity::FoodId);
    Assert::IsTrue(owned != Entity->Data.end(), "No Found FoodId = {0}", table->Id);
    // A food that is used up leaves the list, so one bought again later goes to the end.
    if (--owned->Count <= 0) Entity->Data.erase(owned);
    Needs().OnFoodEat(table);
    Save();
}

const FoodTable* FoodShopData::GetFoodInfo(int id, int& num) const {
    num = 0;
    const FoodTable* food = Entity ? Tables().GetTableData<FoodTable>(id) : nullptr;
    if (!food) return nullptr;
    const auto owned = std::ranges::find(Entity->Data, id, &FoodEntity::FoodId);
    if (owned != Entity->Data.end()) num = owned->Count;
    return food;
}

std::vector<const FoodTypeTable*> FoodShopData::FindItemsToNewlyUnlockInLevels(int fromLevel, int toLevel) const {
    std::vector<const FoodTypeTable*> opened;
    for (const FoodPage& page : FoodPages) {
        // Pages of level 1 never count as newly opened. From level 0 to 3, pages of levels 2 and 3
        // are returned, those of levels 1 and 4 are not.
        if (page.Table && page.Table->level > std::max(1, fromLevel) && page.Table->level <= toLevel) {
            opened.push_back(page.Table);
        }
    }
    return opened;
}

void FoodShopData::Buy(const FoodTable* table) {
    if (!Entity || !Pay(*table)) return;
    AddFood(table->Id, 1);
    if (Controller) Controller->PlayItemBoughtAnimation();
}

// False too for a price in real money: that food is credited when the platform reports the payment.
bool FoodShopData::Pay(const FoodTable& food) {
    Main& main = *Main::Instance;
    const auto currency = static_cast<ConsumeType>(food.CoinType);
    if (currency == ConsumeType::RMB) {
        // Listening starts before the payment, so that an answer given within the call is heard.
        main.EventBus->AddListener(EventId::SDK_PAY, {this, &FoodShopData::BuyCallBack});
        main.SDKManager->DoPay(food.Id);
    }
    if (currency != ConsumeType::Coin && currency != ConsumeType::Diamond) return false;
    if (!main.PurchaseManager->HasEnoughMoneyToSpend(currency, food.CostPrice)) {
        currency == ConsumeType::Coin ? main.GiftManager->OpenCoinShop() : main.GiftManager->OpenDiamondGift();
        return false;
    }
    main.PurchaseManager->ConsumeMoney(currency, food.CostPrice);
    return true;
}

void FoodShopData::BuyCallBack(const Value& result) {
    // The listener goes with the first answer, whether the payment succeeded or not. No food is
    // added here; a paid potion only gets its animation.
    Main::Instance->EventBus->RemoveListener(EventId::SDK_PAY, {this, &FoodShopData::BuyCallBack});
    const auto payment = result.As<SDKManager::PayBackData>();
    if (payment.State && ItemId::IsPotion(payment.Id) && Controller) Controller->PlayItemBoughtAnimation();
}

}  // namespace tuvo

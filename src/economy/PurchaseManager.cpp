/*
 * Changes the balances kept by the user manager and hands out items by their ids. Credits and
 * spends share one path, a spend being a negative credit, and each change is followed by its
 * event. Rewards come in by three ways: single items by id, level rewards by the level table's
 * type codes, and paid packages by their contents, some with a further step of their own. No
 * balance is tested before a spend, so callers ask the `HasEnough` methods first.
 */
#include "economy/PurchaseManager.h"

#include "album/travel/TravelManager.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/tables/PlayerTables.h"
#include "decor/addons/AddOnManager.h"
#include "decor/rooms/RoomEditController.h"
#include "economy/GiftContents.h"
#include "economy/GiftManager.h"
#include "economy/ItemId.h"
#include "economy/PetOnceLockManager.h"
#include "economy/SDKProduct.h"
#include "farm/barn/BarnManager.h"
#include "framework/EventBus.h"
#include "pet/MainGameLogic.h"
#include "platform/SDKManager.h"
#include "rooms/foodshop/FoodShopData.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

// The level table has type codes of its own, which are not those of prices.
enum LevelRewardType { Coins = 1, Diamonds = 2, BarnGoods = 3, Food = 4 };

}  // namespace

void PurchaseManager::BuyCoin(int coin) {
    // The balance changes before the event, so that listeners read the new amount.
    UserManager->ChangeCoin(coin);
    EventBus->FireEvent(EventId::COIN_CHANGE);
}

void PurchaseManager::BuyDiamond(int diamond) {
    UserManager->ChangeDiamond(diamond);
    EventBus->FireEvent(EventId::DIAMOND_CHANGE);
}

// Spending 30 credits -30, and so fires the same event as a gain.
void PurchaseManager::ConsumeCoin(int coin) { BuyCoin(-coin); }

void PurchaseManager::ConsumeDiamond(int diamond) { BuyDiamond(-diamond); }

// A type other than coins and diamonds takes nothing, which matches `HasEnoughMoneyToSpend`
// answering true for it.
void PurchaseManager::ConsumeMoney(ConsumeType type, int amount) {
    if (type == ConsumeType::Coin) ConsumeCoin(amount);
    if (type == ConsumeType::Diamond) ConsumeDiamond(amount);
}

bool PurchaseManager::HasEnoughCoinToSpend(int amount) const { return UserManager->GetCoin() >= amount; }

bool PurchaseManager::HasEnoughDiamondToSpend(int amount) const { return UserManager->GetDiamond() >= amount; }

bool PurchaseManager::HasEnoughMoneyToSpend(ConsumeType type, int amount) const {
    if (type == ConsumeType::Coin) return HasEnoughCoinToSpend(amount);
    return type != ConsumeType::Diamond || HasEnoughDiamondToSpend(amount);
}

void PurchaseManager::PayAddOn(const AddOnItem& item) { Charge(item.Id(), item.PriceType(), item.Price()); }

void PurchaseManager::PayLockedAddOn(const AddOnItem& item) {
    Charge(item.Id(), item.DirctPriceType(), item.UnlockPrice());
}

void PurchaseManager::Charge(int addOnId, int priceType, int price) {
    ConsumeMoney(static_cast<ConsumeType>(priceType), price);
    // Reported for a price type that takes no money too.
    Main::Instance->SDKManager->UmengBuy(std::to_string(addOnId), 1, price);
}

// Exact ids are tested first, then leading digits. For example, 400101 begins with 40 and is added
// as food, 9101438 begins with 91 and is bought as an outfit without its count, and 9317403 fits
// no branch and grants nothing.
void PurchaseManager::GetRewardItem(int id, int num) {
    if (id == ItemId::TravelEnergy) {
        TravelManager::Instance().AddNeedAddEnergy(num);
        TravelManager::Instance().AddEnergyToService();
    } else if (id == ItemId::Diamond) {
        BuyDiamond(num);
    } else if (id == ItemId::Coin) {
        BuyCoin(num);
    } else if (ItemId::IsFood(id)) {
        FoodShopData::Instance().AddFood(id, num);
    } else if (ItemId::IsOutfit(id) || ItemId::IsFurniture(id)) {
        BuyAddon(id);
    } else if (ItemId::IsBarnItem(id)) {
        Main::Instance->BarnManager->AddItems(id, num, false);
    }
}

void PurchaseManager::UseRoomItems(const std::vector<int>& ids) {
    // Without furniture in the list, the room controller is not touched at all.
    if (std::ranges::none_of(ids, ItemId::IsFurniture)) return;
    for (int id : ids) {
        if (ItemId::IsFurniture(id)) Main::Instance->RoomEditController->EnableItemById(id);
    }
    // One update after the loop covers all the furniture enabled in it.
    Main::Instance->RoomEditController->UpdateEnableItems();
}

// Grants while it builds the list, so a second call for the same level grants again. A level
// without a row gives an empty list, and a slot of type 0 is skipped.
std::vector<LevelUpAward> PurchaseManager::GiveLevelUpReward(int level) {
    std::vector<LevelUpAward> awards;
    const auto give = [&](int type, int id, const std::string& name, int num, const std::string& icon) {
        if (type > 0) awards.push_back({DealReward(type, id, num, name), icon, id, num});
    };
    if (const RoleLvupTable* row = Main::Instance->MainGameLogic->GetRewardLevelUp(level)) {
        give(row->Type1, row->ID1, row->Name1, row->Num1, row->Icon1);
        give(row->Type2, row->ID2, row->Name2, row->Num2, row->Icon2);
        give(row->Type3, row->ID3, row->Name3, row->Num3, row->Icon3);
    }
    return awards;
}

std::string PurchaseManager::DealReward(int type, int id, int num, const std::string& name) {
    switch (type) {
        case Coins: BuyCoin(num); break;
        case Diamonds: BuyDiamond(num); break;
        case BarnGoods: Main::Instance->BarnManager->AddItems(id, num, false); break;
        case Food: FoodShopData::Instance().AddFood(id, num); break;
        // An unknown code grants nothing and shows the bare name. The known ones add the count, so
        // 50 of "X" reads "X50".
        default: return name;
    }
    return name + std::to_string(num);
}

void PurchaseManager::BuyAddon(int id) {
    AddOnManager& addOns = *Main::Instance->AddOnManager;
    const AddOnPtr item = addOns.GetAddOn(id);
    // An add-on that is already owned is passed over, with nothing given in its place.
    if (item && !item->IsBought()) addOns.BuyAddOn(item, true);
}

void PurchaseManager::BuyGift(int id) {
    Main& main = *Main::Instance;
    // The contents come first, for any package; the steps below add what a list of items cannot
    // express.
    Rewards::Grant(GiftContents(id));
    // `ShowVip` is called only while the pet world is the current state.
    if (id == SDKProduct::GiftVip && main.GameStateManager->CurrentState == main.GameStateManager->PetState) {
        main.PetManager->ShowVip();
    } else if (id == SDKProduct::Giftjidi) {
        main.GiftManager->GetMonthGiftJidi(false);
    } else if (id == SDKProduct::GiftjidiPet) {
        // The flag is set before the event, so that whoever hears it already finds everything
        // unlocked. No diamonds are taken, unlike in `OnUnlockAllCallback`.
        PetOnceLockManager::Instance().SetIsAllUnlock(true);
        EventBus->FireEvent(EventId::Pet_Diamond_Unlock_All);
        main.GiftManager->GetPetGiftJidi(false);
    }
}

}  // namespace tuvo

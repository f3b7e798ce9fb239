#pragma once

#include "economy/ConsumeType.h"
#include "framework/Prelude.h"

namespace tuvo {

class AddOnItem;
class EventBus;
class UserManager;

// One line of the list of a new level's rewards.
struct LevelUpAward {
    std::string Name;
    std::string Icon;
    int Id = 0;
    int Num = 0;
};

// The wallet: every credit and spend goes through it, and it turns an item id and a count into the right grant.
// It opens no window and tests no balance by itself: callers test first, and open the shop when that fails.
class PurchaseManager {
public:
    // Each change fires `COIN_CHANGE` or `DIAMOND_CHANGE`.
    void BuyCoin(int coin);
    void BuyDiamond(int diamond);
    void ConsumeCoin(int coin);
    void ConsumeDiamond(int diamond);
    void ConsumeMoney(ConsumeType type, int amount);
    bool HasEnoughCoinToSpend(int amount) const;
    bool HasEnoughDiamondToSpend(int amount) const;
    // True for anything but coins and diamonds.
    bool HasEnoughMoneyToSpend(ConsumeType type, int amount) const;

    // Charge an add-on's price, and the price of unlocking it before its level.
    void PayAddOn(const AddOnItem& item);
    void PayLockedAddOn(const AddOnItem& item);

    // Experience and unknown ids grant nothing; an add-on is granted once whatever the count.
    void GetRewardItem(int id, int num);
    void GetDropItem(const auto& item) { GetRewardItem(item.ID, item.Num); }
    // Puts the furniture among the drops into its rooms.
    void UseDropRoomItems(const auto& items) {
        std::vector<int> ids;
        for (const auto& item : items) ids.push_back(item.ID);
        UseRoomItems(ids);
    }
    std::vector<LevelUpAward> GiveLevelUpReward(int level);
    void BuyAddon(int id);
    // The contents of a paid package. `GiftManager::BuyGift` decides whether they are due.
    void BuyGift(int id);

    // Sprite and display names; empty for an id that has none.
    static std::string GetMoneyIcon(int type);
    static std::string GetMoneyIcon(ConsumeType type) { return GetMoneyIcon(static_cast<int>(type)); }
    static std::string GetRewardIcon(int id);
    static std::string GetRewardIconByNum(int id);
    static std::string GetRewardName(int id);
    // Whether a reward row shows the item's name rather than its count.
    static bool ShowRewardName(int id);

    tuvo::UserManager* UserManager = nullptr;
    tuvo::EventBus* EventBus = nullptr;

private:
    std::string DealReward(int type, int id, int num, const std::string& name);
    void Charge(int addOnId, int priceType, int price);
    void UseRoomItems(const std::vector<int>& ids);
};

}  // namespace tuvo

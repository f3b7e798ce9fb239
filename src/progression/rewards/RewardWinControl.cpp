/*
 * Sorts rewards into static lists and then opens the reward window, which reads those lists while
 * it opens. Each way in therefore has to fill or clear all five lists before OpenWindow, or cards
 * and items of an earlier reward would show again.
 */
#include "progression/rewards/RewardWinControl.h"

#include "core/Main.h"
#include "decor/rooms/RoomItemManager.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "economy/ItemId.h"
#include "rooms/foodshop/FoodShopData.h"
#include "ui/WindowBase.h"
#include "ui/WindowManager.h"

namespace tuvo {

void RewardWinControl::ShowUpgradeReward(int level, bool isAnim) {
    StLevel = level;
    StPropItems.clear();
    StFoodItems.clear();
    // The three searches span one level step, so level 8 asks for what is new between 7 and 8.
    StFoodTypeCards = FoodShopData::Instance().FindItemsToNewlyUnlockInLevels(level - 1, level);
    StWardrobeItemCards = Main::Instance->WardrobeItemManager->FindItemsToNewlyUnlockInLevels(level - 1, level, true);
    StRoomItemCards = Main::Instance->RoomItemManager->FindItemsToNewlyUnlockInLevels(level - 1, level, true);
    s_window = WindowManager::OpenWindow(WindowType::RewardWin, {RewardLayout::UpgradeReward, isAnim});
}

void RewardWinControl::ShowSystemReward(const std::vector<Cmd::NewsReward>& items) {
    DropManager::Items props;
    DropManager::Items foods;
    std::vector<int> unlocks;
    for (const Cmd::NewsReward& item : items) {
        // The prefix is tested first, so an id that begins with 99 counts as a prop whatever
        // IsFood says. What is left becomes an unlock, whose num is not used.
        if (ItemId::BeginsWith(item.id, "99")) {
            props.push_back({item.id, item.num});
        } else if (ItemId::IsFood(item.id)) {
            foods.push_back({item.id, item.num});
        } else {
            unlocks.push_back(item.id);
        }
    }
    ShowSystemReward(std::move(props), std::move(foods), unlocks);
}

void RewardWinControl::ShowSystemReward(DropManager::Items props, DropManager::Items foods,
                                        const std::vector<int>& unlocks) {
    StPropItems = std::move(props);
    StFoodItems = std::move(foods);
    StFoodTypeCards.clear();
    StWardrobeItemCards.clear();
    StRoomItemCards.clear();
    for (const int id : unlocks) {
        // An id that is neither outfit nor furniture, or that its manager does not find, adds no
        // card.
        const auto garment = ItemId::IsOutfit(id) ? Main::Instance->WardrobeItemManager->FindItem(id) : nullptr;
        const auto furniture = ItemId::IsFurniture(id) ? Main::Instance->RoomItemManager->FindItem(id) : nullptr;
        if (garment) StWardrobeItemCards.push_back(garment);
        if (furniture) StRoomItemCards.push_back(furniture);
    }
    s_window = WindowManager::OpenWindow(WindowType::RewardWin, {RewardLayout::SystemReward});
}

void RewardWinControl::CloseWindow() {
    // The reference outlives the window's time on show, so WindowManager is asked as well.
    if (s_window && WindowManager::GetWindow(WindowType::RewardWin)) s_window->Close();
}

}  // namespace tuvo

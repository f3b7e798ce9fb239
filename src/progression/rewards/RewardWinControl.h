#pragma once

#include "net/messages/Mail.h"
#include "progression/rewards/DropManager.h"

namespace tuvo {

class RoomItem;
class WardrobeItem;
class WindowBase;
struct FoodTypeTable;

enum class RewardLayout { SystemReward, UpgradeReward };

// The way into the reward window: it gathers what the window is to show, and opens it.
class RewardWinControl {
public:
    // The food, clothes and furniture that a level unlocks.
    static void ShowUpgradeReward(int level, bool isAnim);
    static void ShowSystemReward(const std::vector<Cmd::NewsReward>& items);
    static void ShowSystemReward(DropManager::Items props, DropManager::Items foods, const std::vector<int>& unlocks);
    static void CloseWindow();

    // One callback, which only the window's close button runs.
    static void SetCloseDelegate(Callback onClose) { s_onClose = std::move(onClose); }
    static void ExcuteClose() { std::exchange(s_onClose, {})(); }

    static inline int StLevel = 0;
    static inline DropManager::Items StPropItems;
    static inline DropManager::Items StFoodItems;
    static inline std::vector<const FoodTypeTable*> StFoodTypeCards;
    static inline std::vector<std::shared_ptr<WardrobeItem>> StWardrobeItemCards;
    static inline std::vector<std::shared_ptr<RoomItem>> StRoomItemCards;

private:
    static inline Ref<WindowBase> s_window;
    static inline Callback s_onClose;
};

}  // namespace tuvo

#pragma once

#include "core/GameAction.h"
#include "pet/touch/TouchRemapper.h"

namespace engine {
class Camera;
}

namespace tuvo {

class FoodItemController;
class KitchenSceneController;

// The row of plates in front of the pet: the food stock, then what is edible in the barn. Three plates are in view,
// with a waiting place to either side.
class FoodUIController : public Behaviour {
public:
    static constexpr int MaxAvailableFoodItem = 3;

    // For windows that may have changed the stock. Nothing happens outside the kitchen. The row also follows every
    // food and barn item that arrives by itself; either way it is rebuilt once no plate is held or moving.
    static void RefreshKitchen();

    Ref<Camera> FoodCamera;
    Ref<FoodItemController> CurFoodItem;
    bool BlockPickUp = false;

    void Describe(Fields& fields) override;

    void UpdateViews();
    // Touch layer -3. It never takes the touch.
    bool HandleTouch(const TouchData& touch);
    void OnReleaseFood(bool isEat);
    void OnButtonLeftClick();
    void OnButtonRightClick();
    // After a bite the plate goes to the far end of the row; with `real` it is empty and goes altogether.
    void RemoveItem(Ref<FoodItemController> plate, bool real);

    const std::vector<Ref<FoodItemController>>& Plates() const { return mItemViews; }
    KitchenSceneController& SceneController() const { return *mSceneController; }

private:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void OnRelease() override;

    void OnStockChange() { mStale = true; }
    bool IsSettled() const;
    bool ShowsTheStock() const;

    void UpdateItemViews();
    void UpdateButtons();
    void ShowBtnMore();
    int PlateCount() const { return static_cast<int>(mItemViews.size()); }
    void Place(int plate, int slot);
    void SlideToOwnSlots(int first, int last);
    bool BeginScroll() const;

    void TryToPickUpFood(Vec3 position);
    void MoveFood(Vec3 position);
    Vec3 FingerOnPlates(Vec3 position) const;
    void Fire(GameAction action, Value data = {});
    void FireWaitingAction();

    Ref<SceneObject> ButtonLeft, ButtonRight, Foods;
    KitchenSceneController* mSceneController = nullptr;
    std::array<Vec3, 5> mFixPosition{};
    std::vector<Ref<FoodItemController>> mItemViews;
    Vec3 PreviousFingerPosition{0};
    // A state takes one action a frame; a pick-up or release that it refused waits here.
    std::deque<std::pair<GameAction, Value>> m_waitingActions;
    // The stock may differ from the plates, which are rebuilt once they are still.
    bool mStale = false;
};

}  // namespace tuvo

#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

class WindowBase;

// The visit to the food shop. Its data may be a `std::vector<int>`: the page to open, and the level whose rewards
// the level-up state shows again afterwards.
class FoodShopState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    // -1 for the main menu.
    int PreShowType = -1;

    const Level* LevelEnum() const override { return Level::FoodShop; }
    void OnPreEnter(BaseGameState* previousState, const Value& data) override;
    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

private:
    BaseGameState* PreviousState = nullptr;
    int LevelRewardToShow = -1;
    Ref<WindowBase> Contoller;
};

}  // namespace tuvo

/*
 * Runs a visit to the food shop: it hides the pet, opens the window and, on closing, returns to
 * the state that OnPreEnter noted.
 */
#include "rooms/foodshop/FoodShopState.h"

#include "core/GameStateManager.h"
#include "economy/GiftManager.h"
#include "pet/OwnPet.h"
#include "ui/WindowManager.h"

namespace tuvo {

void FoodShopState::OnPreEnter(BaseGameState* previousState, const Value&) { PreviousState = previousState; }

void FoodShopState::OnEnter(BaseGameState*, const Value& data) {
    Pet().Hide();
    // Without a list both values are -1, which leaves the window on its menu. A list needs two
    // entries, since at() throws on a shorter one.
    const std::vector<int> wish = data.Is<std::vector<int>>() ? data.As<std::vector<int>>() : std::vector{-1, -1};
    PreShowType = wish.at(0);
    LevelRewardToShow = wish.at(1);
    Contoller = WindowManager::OpenWindow(WindowType::FoodShopWin);
}

void FoodShopState::OnExit(BaseGameState*, const Value&) { WindowManager::CloseWindow(Contoller); }

void FoodShopState::OnAction(GameAction action, const Value& data) {
    switch (action) {
        case GameAction::OpenCoinShop: return Main::Instance->GiftManager->OpenCoinShop();
        case GameAction::OpenDiamondWindow: return Main::Instance->GiftManager->OpenDiamondGift();
        case GameAction::CloseFoodShop:
            // Only the level-up state gets the level back; other states receive an empty value.
            ChangeState(PreviousState, PreviousState == GameStateManager->LevelUpState ? LevelRewardToShow : Value());
            return;
        default: return BaseGameState::OnAction(action, data);
    }
}

}  // namespace tuvo

/*
 * Runs the ladder scene: entering hides the pet and opens UpgradeWin, with a level's rewards if
 * one was passed, and leaving resets the pet and closes the windows. In between, actions are
 * turned into state changes. OnPreEnter settles the way back, which CloseLevelUp then takes.
 */
#include "progression/levelup/LevelUpState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "decor/addons/ItemStateShareData.h"
#include "decor/rooms/Room.h"
#include "decor/rooms/RoomItem.h"
#include "pet/CharacterController.h"
#include "progression/levelup/LevelUpSceneController.h"
#include "progression/rewards/RewardWinControl.h"
#include "rooms/CommonRoomState.h"
#include "ui/WindowManager.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

LevelUpState::LevelUpState(tuvo::GameStateManager* manager) : BaseGameState(manager) {
    TuvoSceneController = std::make_shared<LevelUpSceneController>();
}

LevelUpSceneController& LevelUpState::SceneController() const {
    // The cast holds because the constructor stores a LevelUpSceneController, so nothing of
    // another type may be assigned to that pointer.
    return static_cast<LevelUpSceneController&>(*TuvoSceneController);
}

void LevelUpState::OnPreEnter(BaseGameState* previousState, const Value&) {
    // The present ExitToState goes in as well, so that a return from a shop need not lose the room
    // it led to.
    ExitToState = CommonRoomState::ChooseExit(previousState, ExitToState, GameStateManager->TerraceState);
}

void LevelUpState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    if (MainWindow::Instance) MainWindow::Instance->HideLevelUpEffect();
    WindowManager::OpenWindow(WindowType::UpgradeWin);
    // Level 1 is left out here, as it is in UpgradeWin::OnLevelClick.
    if (data.Is<int>() && data.As<int>() > 1) RewardWinControl::ShowUpgradeReward(data.As<int>(), false);
    Main::Instance->TuvoCharacter->Hide();
}

void LevelUpState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    SceneController().ResetTuvo();
    // The window may have closed itself already after a climb, hence the lookup.
    if (const Ref<WindowBase> window = WindowManager::GetWindow(WindowType::UpgradeWin)) window->Close();
    RewardWinControl::CloseWindow();
}

void LevelUpState::OnAction(GameAction action, const Value& data) {
    switch (action) {
        case GameAction::OpenWardrobe: ChangeState(GameStateManager->WardrobeState, data); break;
        case GameAction::OpenFoodShop: ChangeState(GameStateManager->FoodShopState, data); break;
        case GameAction::OpenRoomEdit:
            // Data that names no editable room leaves the player in this scene.
            if (BaseGameState* editState = GetEditState(data)) ChangeState(editState, data);
            break;
        case GameAction::CloseLevelUp: ChangeState(ExitToState); break;
        default: break;
    }
}

BaseGameState* LevelUpState::GetEditState(const Value& data) const {
    if (!data.Is<RoomShareData>()) return nullptr;
    const auto share = data.As<RoomShareData>();
    // The item's own category wins over the one passed beside it, which counts only when there is
    // no item.
    const RoomItemCategory* category = share.Item ? share.Item->Category : share.Category;
    const Room* room = category ? category->Room : nullptr;
    if (room == Room::Terrace) return GameStateManager->EditTerraceState;
    if (room == Room::Kitchen) return GameStateManager->EditKitchenState;
    if (room == Room::Bathroom) return GameStateManager->EditBathroomState;
    if (room == Room::Bedroom) return GameStateManager->EditBedroomState;
    return nullptr;
}

}  // namespace tuvo

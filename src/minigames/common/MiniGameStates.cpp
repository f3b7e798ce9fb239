#include "minigames/common/MiniGameStates.h"

#include "core/GameDeviceInfo.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "economy/GiftManager.h"
#include "minigames/bubble/BubbleControl.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "pet/OwnPet.h"
#include "ui/WindowManager.h"

namespace tuvo {

void MiniGameState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    Pet().Hide();
    StartPlaying();
    // The selection window belonged to the room that was left: kept on the stack, it would lie hidden under the room's
    // main window when the player comes back.
    WindowManager::CloseWindow(WindowManager::GetWindow(WindowType::MiniGameWindow));
    WindowManager::OpenWindow(WindowType::CommonSmallGameWindow);
    OnEnterExtra();
    CommonSmallGameUIDataManager::Instance().GameType = GameValue();
}

// A pause ends the play for the meters; a game still open on return goes on playing.
void MiniGameState::OnAppResume() {
    BaseGameState::OnAppResume();
    StartPlaying();
}

void MiniGameState::StartPlaying() {
    using Fun = MainGameLogic::MakingFunStateEnum;
    if (Needs().MakingFunState() != Fun::PlayingMiniGame) {
        Needs().RecalculateMeters(false);
        Needs().SetMakingFunState(Fun::PlayingMiniGame, false);
    }
}

void MiniGameState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    Needs().SetMakingFunState(MainGameLogic::MakingFunStateEnum::NotMakingFun, true);
    // The common window goes with its game, so the next game opens it afresh on its start panel.
    WindowManager::CloseWindow(WindowManager::GetWindow(WindowType::CommonSmallGameWindow));
}

void MiniGameState::OnAction(GameAction gameAction, const Value& data) {
    if (gameAction == GameAction::BackButton) {
        ChangeState(GameStateManager->TerraceState);
        return;
    }
    // The tired pet's window sends a player short of diamonds to the shop through the current state.
    if (gameAction == GameAction::OpenDiamondWindow) return Main::Instance->GiftManager->OpenDiamondGift();
    BaseGameState::OnAction(gameAction, data);
}

void MiniGameRaceState::OnEnterExtra() {
    if (GameDeviceInfo::DeviceState == GameDeviceInfo::State::High) Device::TargetFrameRate = 60;
}

void MiniGameRaceState::OnExit(BaseGameState* nextState, const Value& data) {
    MiniGameState::OnExit(nextState, data);
    Device::TargetFrameRate = 30;
}

void MiniGameBubbleState::OnEnterExtra() { BubbleControl::Instance().Init(); }

}  // namespace tuvo

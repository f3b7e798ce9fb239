#include "album/AlbumStates.h"
#include "core/GameStateManager.h"
#include "pet/OwnPet.h"
#include "rooms/CommonRoomState.h"
#include "ui/WindowBase.h"
#include "ui/WindowManager.h"

namespace tuvo {

void ARState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    ExitToState = CommonRoomState::ChooseExit(previousState, ExitToState, GameStateManager->TerraceState);
    Pet().Hide();
    PhotoWindow = WindowManager::OpenWindow(WindowType::ARPhotographWin);
}

// The window goes with its characters, so a copy of the pet never keeps an outfit from an earlier visit.
void ARState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    if (PhotoWindow) WindowManager::CloseWindow(PhotoWindow);
    PhotoWindow = nullptr;
}

void ARState::OnAction(GameAction action, const Value& data) {
    if (action == GameAction::BackButton) {
        ChangeState(ExitToState);
        return;
    }
    BaseGameState::OnAction(action, data);
}

}  // namespace tuvo

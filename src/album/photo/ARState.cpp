#include "album/AlbumStates.h"
#include "core/GameStateManager.h"
#include "pet/OwnPet.h"
#include "rooms/CommonRoomState.h"
#include "ui/WindowBase.h"
#include "ui/WindowManager.h"

namespace tuvo {

// The window closes with the state and takes its characters along, so a copy of the pet never keeps an outfit from
// an earlier visit.
void ARState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    ExitToState = CommonRoomState::ChooseExit(previousState, ExitToState, GameStateManager->TerraceState);
    Pet().Hide();
    Window = WindowManager::OpenWindow(WindowType::ARPhotographWin);
}

}  // namespace tuvo

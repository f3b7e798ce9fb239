#include "core/profile/RestoreUserState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "net/GameNetwork.h"
#include "net/services/UserService.h"
#include "progression/guide/GuideManager.h"
#include "ui/WindowManager.h"

namespace tuvo {

void RestoreUserState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    ExitState = previousState ? previousState : GameStateManager->PreviousSessionRoomState;
    WindowManager::OpenWindow(WindowType::BackUserInfoWindow);
}

void RestoreUserState::OnAction(GameAction gameAction, const Value&) {
    if (gameAction == GameAction::BackButton) {
        ChangeState(ExitState);
    } else if (gameAction == GameAction::Close) {
        GuideManager::Instance().SetEnable(false);
        Main::Instance->GameNetwork->UserService->BackUserInfo();
        ChangeState(GameStateManager->TerraceState);
    }
}

}  // namespace tuvo

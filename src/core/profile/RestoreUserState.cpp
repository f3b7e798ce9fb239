#include "core/profile/RestoreUserState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "decor/slots/TuvoSlotController.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "net/GameNetwork.h"
#include "net/services/UserService.h"
#include "pet/CharacterController.h"
#include "pet/OwnPet.h"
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
        // The pet becomes the one of the backup, in what it wore there: the model kept the pet and the clothes of this
        // device until the next start.
        Pet().TuvoSlotController->UpdateItems(Main::Instance->WardrobeEditController->GetCurrentItems(false), true);
        ChangeState(GameStateManager->TerraceState);
    }
}

}  // namespace tuvo

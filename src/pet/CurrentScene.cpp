#include "pet/CurrentScene.h"

#include "core/GameStateManager.h"
#include "rooms/CommonRoomState.h"

namespace tuvo {

TuvoSceneController* CurrentPetScene() {
    const BaseGameState* state = GameStateManager::Instance().CurrentState;
    return state ? state->TuvoSceneController.get() : nullptr;
}

bool IsInOwnRoom() { return GameStateManager::Instance().Current<CommonRoomState>() != nullptr; }

}  // namespace tuvo

/*
 * Answers where the pet is now from the game state manager's current state, looked up afresh on
 * each call.
 */
#include "pet/CurrentScene.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "rooms/CommonRoomState.h"

namespace tuvo {

TuvoSceneController* CurrentPetScene() {
    const BaseGameState* state = GameStateManager::Instance().CurrentState;
    return state ? state->TuvoSceneController.get() : nullptr;
}

bool IsInOwnRoom() { return GameStateManager::Instance().Current<CommonRoomState>() != nullptr; }

bool IsOutdoors() {
    // Without a Main the manager is left alone and the answer is false.
    const BaseGameState* state = Main::Instance ? GameStateManager::Instance().CurrentState : nullptr;
    return state && state->LevelEnum() == Level::Pet;
}

}  // namespace tuvo

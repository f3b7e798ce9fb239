/*
 * Hands enter, exit, update, pause and resume on to the scene controller, each behind the same
 * check, so a state without a controller does nothing here.
 */
#include "core/BaseGameState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "rooms/TuvoSceneController.h"

namespace tuvo {

BaseGameState::BaseGameState(tuvo::GameStateManager* manager) : State(manager), GameStateManager(manager) {}

bool BaseGameState::IsTuvoController() const {
    // The role is read on each call, so hooks can begin to pass in the middle of a state, without
    // an earlier OnEnter.
    return TuvoSceneController && Main::Instance->UserManager->GetUserRole() != UserManager::Role::None;
}

void BaseGameState::OnEnter(BaseGameState*, const Value&) {
    if (IsTuvoController()) TuvoSceneController->OnEnter();
}

void BaseGameState::OnExit(BaseGameState* nextState, const Value&) {
    // The controller gets true when no state follows this one.
    if (IsTuvoController()) TuvoSceneController->OnExit(nextState == nullptr);
}

void BaseGameState::OnUpdate() {
    if (IsTuvoController()) TuvoSceneController->OnUpdate();
}

void BaseGameState::OnAppPause() {
    if (IsTuvoController()) TuvoSceneController->OnAppPause();
}

void BaseGameState::OnAppResume() {
    if (IsTuvoController()) TuvoSceneController->OnAppResume();
}

}  // namespace tuvo

#include "core/BaseGameState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"

// FILL(TuvoSceneController) #include

namespace tuvo {

BaseGameState::BaseGameState(tuvo::GameStateManager* manager) : State(manager), GameStateManager(manager) {}

bool BaseGameState::IsTuvoController() const {
    return TuvoSceneController && Main::Instance->UserManager->GetUserRole() != UserManager::Role::None;
}

void BaseGameState::OnEnter(BaseGameState*, const Value&) {
    // FILL(TuvoSceneController) if (IsTuvoController()) TuvoSceneController->OnEnter();
}

void BaseGameState::OnExit([[maybe_unused]] BaseGameState* nextState, const Value&) {
    // FILL(TuvoSceneController) if (IsTuvoController()) TuvoSceneController->OnExit(nextState == nullptr);
}

void BaseGameState::OnUpdate() {
    // FILL(TuvoSceneController) if (IsTuvoController()) TuvoSceneController->OnUpdate();
}

void BaseGameState::OnAppPause() {
    // FILL(TuvoSceneController) if (IsTuvoController()) TuvoSceneController->OnAppPause();
}

void BaseGameState::OnAppResume() {
    // FILL(TuvoSceneController) if (IsTuvoController()) TuvoSceneController->OnAppResume();
}

}  // namespace tuvo

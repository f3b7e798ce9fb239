/*
 * Loads everything in one coroutine without showing progress, then lets the state updates run and
 * destroys its own object.
 */
#include "core/startup/StartUpController.h"

#include "core/GameStateManager.h"
#include "core/startup/LoadingWindow.h"
#include "core/startup/SceneSwitcher.h"
#include "framework/KivoLogHandler.h"

namespace tuvo {

REGISTER_BEHAVIOUR(StartUpController);

void StartUpController::OnCreate() {
    KivoLogHandler::RegisterMe();
    // The sequence runs on this object, which therefore has to outlive the scene it came with.
    Object().KeepAcrossScenes();
    StartRoutine(LoadSequence());
}

Routine StartUpController::LoadSequence() {
    co_await NextFrame();
    co_await SceneSwitcher::AwaitLoad(Scenes::LoadInSteps("Main"));
    co_await SceneSwitcher::AwaitLoad(Scenes::LoadInSteps("MainGui"));
    // LoadCharacter goes through Main::Instance, so the "Main" scene has to be loaded before it.
    LoadingWindow::LoadCharacter();
    const std::string room = GameStateManager::Instance().EntryState->LevelEnum()->Name;
    Log::Info(room);
    co_await SceneSwitcher::AwaitLoad(Scenes::LoadInSteps(room));
    co_await NextFrame();
    GameStateManager::BlockUpdatesOnStart = false;
    Object().Destroy();
}

}  // namespace tuvo

#include "onlinefarm/FarmState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "net/GameNetwork.h"
#include "onlinefarm/FarmGameControler.h"
#include "onlinefarm/FarmGameData.h"
#include "onlinefarm/FarmService.h"
#include "pet/OwnPet.h"
#include "ui/WindowManager.h"
#include "ui/common/StateLoadWindow.h"

namespace tuvo {

void FarmState::OnEnter(BaseGameState*, const Value&) {
    Pet().Hide();
    currentWindow = WindowManager::OpenWindow(WindowType::FarmGameControler);
}

void FarmState::OnExit(BaseGameState*, const Value&) {
    WindowManager::CloseWindow(currentWindow);
    WindowManager::OpenWindow(WindowType::MainNormalWin);
}

void FarmState::OnAction(GameAction action, const Value& data) {
    switch (action) {
        case GameAction::OpenTerrace:
            return StateLoadWindow::OpenWindow(false, [this] {
                ChangeState(GameStateManager->TerraceState);
                Main::Instance->EventBus->FireEvent(EventId::STATE_LOAD_DONE);
            });
        case GameAction::OpenCoinShop: WindowManager::OpenWindow(WindowType::GoldShop); return;
        case GameAction::OpenFarmGame: return;
        case GameAction::VisitFarmReturn:
            if (FarmGameControler* window = FarmGameData::Instance().Window()) window->ShowVisitFarm();
            return;
        case GameAction::OpenDiamondWindow: WindowManager::OpenWindow(WindowType::GoldShop, {2}); return;
        default: return BaseGameState::OnAction(action, data);
    }
}

// Coins still in the air are paid before the game may be closed, and a visited owner hears what was done on their
// farm: a game paused here may never come back.
void FarmState::OnAppPause() {
    BaseGameState::OnAppPause();
    FarmGameData::Instance().Coins.PayAll();
    Main::Instance->GameNetwork->FarmService->SendVisitOpInfo();
}

// The lands catch up with the time that passed, while the farm is on show.
void FarmState::OnAppResume() {
    BaseGameState::OnAppResume();
    FarmGameControler* window = FarmGameData::Instance().Window();
    if (window && !window->Closed) window->UpdateViews();
}

}  // namespace tuvo

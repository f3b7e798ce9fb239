#include "album/AlbumStates.h"

#include "album/abc/AbcAssetManager.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "pet/OwnPet.h"
#include "platform/ads/AdsManager.h"
#include "rooms/CommonRoomState.h"
#include "ui/WindowBase.h"
#include "ui/WindowManager.h"

namespace tuvo {

void AlbumWindowState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    if (Window) WindowManager::CloseWindow(Window);
    Window = nullptr;
}

void AlbumWindowState::OnAction(GameAction action, const Value& data) {
    if (action == GameAction::BackButton) {
        ChangeState(ExitTo());
        return;
    }
    BaseGameState::OnAction(action, data);
}

void PaintState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    ExitToState = CommonRoomState::ChooseExit(previousState, ExitToState, GameStateManager->RoleSelectState);
    Pet().Hide();
    WindowManager::CloseAllWindow();
    Window = WindowManager::OpenWindow(WindowType::DrawingWindow);
    Main::Instance->AdsManager->ShowIosChangeAds(AdsManager::ChangeType::Paint);
}

void AbcStudyState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    ExitToState = CommonRoomState::ChooseExit(previousState, ExitToState, GameStateManager->RoleSelectState);
    Pet().Hide();
    AbcAssetManager::Instance().InitAssetBundle();
    Window = WindowManager::OpenWindow(WindowType::AbcStudyWindow);
}

}  // namespace tuvo

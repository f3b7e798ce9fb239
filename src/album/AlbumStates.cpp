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

void PaintState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    ExitToState = CommonRoomState::ChooseExit(previousState, ExitToState, GameStateManager->RoleSelectState);
    Pet().Hide();
    WindowManager::CloseAllWindow();
    DrawingWindow = WindowManager::OpenWindow(WindowType::DrawingWindow);
    Main::Instance->AdsManager->ShowIosChangeAds(AdsManager::ChangeType::Paint);
}

void PaintState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    if (DrawingWindow) WindowManager::CloseWindow(DrawingWindow);
    DrawingWindow = nullptr;
}

void PaintState::OnAction(GameAction action, const Value& data) {
    if (action == GameAction::BackButton) {
        ChangeState(ExitToState);
        return;
    }
    BaseGameState::OnAction(action, data);
}

void AbcStudyState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    ExitToState = CommonRoomState::ChooseExit(previousState, ExitToState, GameStateManager->RoleSelectState);
    Pet().Hide();
    AbcAssetManager::Instance().InitAssetBundle();
    StudyWindow = WindowManager::OpenWindow(WindowType::AbcStudyWindow);
}

void AbcStudyState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    if (StudyWindow) WindowManager::CloseWindow(StudyWindow);
    StudyWindow = nullptr;
}

void AbcStudyState::OnAction(GameAction action, const Value& data) {
    if (action == GameAction::BackButton) {
        ChangeState(ExitToState);
        return;
    }
    BaseGameState::OnAction(action, data);
}

}  // namespace tuvo

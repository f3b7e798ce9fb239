/*
 * Runs a visit to the tooth-brushing scene. OnEnter readies the pet and opens the window; leaving
 * undoes this in two steps, OnPreExit and then OnExit. In between, OnAction either ends the visit
 * or lets the pet react to a touch. Multi-touch is off from the end of OnEnter until OnPreExit.
 */
#include "rooms/teeth/WashState.h"

#include "core/GameStateManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "framework/GameLog.h"
#include "pet/OwnPet.h"
#include "rooms/teeth/WashControl.h"
#include "ui/WindowManager.h"

namespace tuvo {

void WashState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    // The pet may come straight from any room, with the wishes and the place it had there.
    Pet().ResetAllParams();
    Pet().Model()->SetPosition(Vec3(0));
    Pet().TuvoSlotController->OnTeethCleaningEnter();
    Pet().Animator->Play("brush_teeth_standby");
    m_window = WindowManager::OpenWindow(WindowType::WashWindow);
    TouchRouter::SetMultiTouch(false);
}

void WashState::OnPreExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnPreExit(nextState, data);
    // The control leaves here, while the window is still open and the slot controller has not yet
    // had its exit call; both follow in OnExit. Without a live control there is nothing to end.
    if (WashControl::Instance) WashControl::Instance->exit();
    TouchRouter::SetMultiTouch(true);
}

void WashState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    Pet().TuvoSlotController->OnTeethCleaningExit();
    if (m_window) m_window->Close();
}

void WashState::OnAction(GameAction action, const Value& data) {
    switch (action) {
        case GameAction::BackButton:
            GameLog::Error("WashState BackButton");
            ChangeState(GameStateManager->BathroomState);
            return;
        // Both sides of the head share one sound and differ only in the clip.
        case GameAction::TouchWashLeftHead:
        case GameAction::TouchWashRightHead:
            Pet().Animator->Play(action == GameAction::TouchWashLeftHead ? "touch_left_brush_teeth"
                                                                         : "touch_right_brush_teeth");
            return Pet().Say(AudioEnum::CHARACTER_TOUCH_HEAD);
        default: return BaseGameState::OnAction(action, data);
    }
}

}  // namespace tuvo

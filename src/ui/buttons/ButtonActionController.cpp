/*
 * Turns presses and clicks into one action per configured moment: OnPress and OnClick both lead to
 * Act, which drops the moment that HandleTouchEvent does not name. A touch that passes triggers
 * the animation, then the subclass's hook, then the click sound. GameActionButtonController fills
 * both hooks with the same firing of its action.
 */
#include "ui/buttons/ButtonActionController.h"

#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "engine/animation/Animator.h"

namespace tuvo {

static constexpr double TouchDelay = 0.5;

void ButtonActionController::Describe(Fields& fields) {
    fields.Add("HandleTouchEvent", HandleTouchEvent).Add("DelayedTouch", DelayedTouch).Optional("PressAnim", PressAnim);
}

void ButtonActionController::OnCreate() { AwakeTime = Clock::RealTime(); }
// With AwakeTime 10.0, a touch at 10.3 is ignored and one at 10.5 acts, as the comparison is
// strict.
bool ButtonActionController::DelayTouch() const { return DelayedTouch && Clock::RealTime() - AwakeTime < TouchDelay; }

void ButtonActionController::OnPress(bool pressed) {
    if (pressed) Act(HandleTouch::Down);
}

void ButtonActionController::OnClick() { Act(HandleTouch::Up); }

void ButtonActionController::Act(HandleTouch moment) {
    if (moment != HandleTouchEvent || DelayTouch()) return;
    if (PressAnim) PressAnim->SetTrigger("Play");
    if (moment == HandleTouch::Down) {
        HandleOnTouchDown();
    } else {
        HandleOnTouchUp();
    }
    AudioManager::PlayClick();
}

void GameActionButtonController::Describe(Fields& fields) {
    ButtonActionController::Describe(fields);
    fields.Optional("ActionData", ActionData);
}

Value GameActionButtonController::GetActionData() const { return ActionData ? Value(ActionData) : Value(); }
void GameActionButtonController::HandleOnTouchDown() {
    GameStateManager::Instance().FireAction(Action(), GetActionData());
}
// The qualified call bypasses virtual dispatch, so a subclass's own HandleOnTouchDown does not run
// on a click.
void GameActionButtonController::HandleOnTouchUp() { GameActionButtonController::HandleOnTouchDown(); }

}  // namespace tuvo

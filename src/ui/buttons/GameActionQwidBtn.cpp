/*
 * Answers a click with the optional animation, the click sound and then the subclass's action,
 * fired at the current game state.
 */
#include "ui/buttons/GameActionQwidBtn.h"

#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "engine/animation/Animator.h"

namespace tuvo {

void GameActionQwidBtn::Describe(Fields& fields) {
    fields.Optional("ActionData", ActionData).Optional("ClickAnimator", ClickAnimator);
}

void GameActionQwidBtn::OnClick() {
    if (ClickAnimator) ClickAnimator->SetTrigger("Play");
    AudioManager::PlayClick();
    GameStateManager::Instance().FireAction(Action(), GetActionData());
}

// Without an ActionData object the action still fires, with an empty Value.
Value GameActionQwidBtn::GetActionData() const { return ActionData ? Value(ActionData) : Value(); }

}  // namespace tuvo

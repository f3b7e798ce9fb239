/*
 * Turns a button click into the BackButton action and fades the praise label as WASH_TEETH_DONE
 * events arrive. The listener stays registered from OnCreate to OnRelease, while each opening
 * resets the label and the flag.
 */
#include "rooms/teeth/WashWindow.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"
#include "framework/EventBus.h"
#include "rooms/teeth/WashState.h"

namespace tuvo {

REGISTER_BEHAVIOUR(WashWindow);

void WashWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("LabelTween", LabelTween).Handler("ButtonClick", this, &WashWindow::ButtonClick);
}

void WashWindow::OnCreate() {
    WindowBase::OnCreate();
    Main::Instance->EventBus->AddListener(EventId::WASH_TEETH_DONE, {this, &WashWindow::WashDone});
}

void WashWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    TweenAlpha::Begin(LabelTween->Object(), 0, 0);
    WashState::washed = false;
}

void WashWindow::OnRelease() {
    WindowBase::OnRelease();
    // Main may already be gone at this point, and its event bus with it.
    if (Main::Instance)
        Main::Instance->EventBus->RemoveListener(EventId::WASH_TEETH_DONE, {this, &WashWindow::WashDone});
}

void WashWindow::ButtonClick() { GameStateManager::Instance().FireAction(GameAction::BackButton); }

void WashWindow::WashDone(const Value& done) {
    // A false event fades the label out but leaves the flag alone: after true, then false, it
    // stays true until the next opening.
    if (done.As<bool>()) WashState::washed = true;
    TweenAlpha::Begin(LabelTween->Object(), 1, done.As<bool>() ? 1 : 0);
}

}  // namespace tuvo

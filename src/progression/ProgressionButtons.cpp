/*
 * Keeps two home-screen buttons in step with the progress behind them; the other three just bind
 * an action. The task button is driven by events and shows or hides its dot, while the online
 * button polls OnlineManager and redraws its countdown, tag and pulse.
 */
#include "progression/ProgressionButtons.h"

#include "core/Main.h"
#include "engine/tween/Tweens.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "progression/online/OnlineManager.h"
#include "progression/tasks/TaskManager.h"

namespace tuvo {
namespace {

constexpr float RefreshInterval = 0.5f;

}  // namespace

REGISTER_BEHAVIOUR(SignInButtonController);
REGISTER_BEHAVIOUR(SignButtonController);
REGISTER_BEHAVIOUR(FourThreeController);
REGISTER_BEHAVIOUR(TaskButtonController);
REGISTER_BEHAVIOUR(OnlineButtonController);

void TaskButtonController::OnCreate() {
    // The dot may sit below the button or beside it under the same parent, so both places are
    // searched, the button's own subtree first.
    m_dot = Object().FindDescendant("Dian");
    if (!m_dot) m_dot = Object().Parent()->Find("Dian");
    Main::Instance->EventBus->AddListener(EventId::DAY_TASK_STATE_CHANGE,
                                          {this, &TaskButtonController::OnTaskStateChange});
    // A game that sends no backup as it starts gets no reply that reads the tasks, and the dot would wait for the
    // task window; the day is looked at again when the server's time comes.
    Main::Instance->TaskManager->DataInit();
    m_dot->SetActive(Main::Instance->TaskManager->CheckTaskRedPoint());
}

void TaskButtonController::OnRelease() {
    // Main may already be gone when the scene is torn down, and then there is no bus to leave.
    if (!Main::Instance) return;
    Main::Instance->EventBus->RemoveListener(EventId::DAY_TASK_STATE_CHANGE,
                                             {this, &TaskButtonController::OnTaskStateChange});
}

void TaskButtonController::OnTaskStateChange(const Value& showDot) { m_dot->SetActive(showDot.As<bool>()); }

void OnlineButtonController::Describe(Fields& fields) {
    ActionButton::Describe(fields);
    fields.Add("TagObj", TagObj).Add("OnlineLabel", OnlineLabel);
}

void OnlineButtonController::OnActivate() {
    Main::Instance->OnlineManager->Pause(false);
    // Starts with a full interval, so the first Tick that is not paused redraws at once and no
    // stale text stays for half a second.
    m_timer = RefreshInterval;
}

void OnlineButtonController::Tick() {
    if (Main::Instance->OnlineManager->IsPaused) return;
    m_timer += Clock::DeltaTime();
    if (m_timer < RefreshInterval) return;
    m_timer = 0;
    FreshView();
}

void OnlineButtonController::FreshView() {
    OnlineManager& online = *Main::Instance->OnlineManager;
    online.OnlineTimeRecord();
    // Zero or more means a reward can be claimed, NotYet means the countdown runs, and any other
    // negative value means that all are claimed. With 125 seconds left the label reads "02:05".
    const int reward = online.Reward();
    const bool ready = reward >= 0;
    TagObj->SetActive(ready);

    if (reward == OnlineManager::NotYet) {
        const TimeSpan left = TimeSpan::FromSeconds(online.SecondsLeft());
        OnlineLabel->SetText(Format("{:02}:{:02}", left.Minutes(), left.Seconds()));
    } else {
        OnlineLabel->SetText(ready ? "限时领取" : "已领完");
    }

    if (const Ref<TweenScale> pulse = Object().GetInChildren<TweenScale>()) {
        pulse->SetEnabled(ready);
        // A tween that is switched off midway would leave the button at an odd size, so it is put
        // back to its starting scale.
        if (!ready) pulse->Sample(0);
    }
}

}  // namespace tuvo

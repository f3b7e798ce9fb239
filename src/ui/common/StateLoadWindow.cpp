#include "ui/common/StateLoadWindow.h"

#include "core/Main.h"
#include "engine/animation/Animator.h"
#include "framework/EventBus.h"
#include "platform/ads/AdsManager.h"
#include "ui/WindowManager.h"

namespace tuvo {

static constexpr float CoverTime = 1;
static constexpr float PartTime = 0.213f;
// Among the windows that stay on top while it parts, under the exit question and the flying rewards.
static constexpr int PartingPriority = 2;

REGISTER_BEHAVIOUR(StateLoadWindow);

void StateLoadWindow::OpenWindow(bool, AnimPlayEnd callback) {
    endDelegate = std::move(callback);
    // An open curtain is not opened again, only brought back on top, also when the window of the place it leads to
    // lies above it while it parts: one whose callback has run would wait for a change never started, or part
    // without it. One that has not started yet covers at its start.
    const Ref<StateLoadWindow> open = WindowManager::GetWindow(WindowType::StateLoadWindow).As<StateLoadWindow>();
    if (open && open->Started && !open->IsCallPending("Covered")) {
        open->CancelCall("Finish");
        open->Object().Get<Animator>()->Play("Cover");
        open->Cover();
    }
    WindowManager::OpenWindow(WindowType::StateLoadWindow);
}

bool StateLoadWindow::IsCovering() {
    const Ref<StateLoadWindow> open = WindowManager::GetWindow(WindowType::StateLoadWindow).As<StateLoadWindow>();
    return open && !open->Closed && !open->IsCallPending("Finish");
}

void StateLoadWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    Cover();
}

void StateLoadWindow::Cover() {
    Block(true);
    // A curtain that parted before it covered, for another request's failure, may still wait to start a change.
    CancelCall("Covered");
    CallLater("Covered", CoverTime, [] { endDelegate(); });
    StopListening();
    Main::Instance->EventBus->AddListener(EventId::STATE_LOAD_DONE, {this, &StateLoadWindow::OnStateLoadDone});
}

void StateLoadWindow::OnClose() {
    WindowBase::OnClose();
    StopListening();
}

void StateLoadWindow::StopListening() {
    if (!Main::Instance) return;
    Main::Instance->EventBus->RemoveListener(EventId::STATE_LOAD_DONE, {this, &StateLoadWindow::OnStateLoadDone});
}

// While it covers the screen the curtain takes every touch.
void StateLoadWindow::Block(bool block) {
    if (const Ref<SceneObject> blocker = Object().Find("Blocker")) blocker->SetActive(block);
}

void StateLoadWindow::OnStateLoadDone() {
    StopListening();
    // The window of the place that the change led to, over the whole screen, hides the windows under it, and the
    // curtain would go at once instead of drawing aside: it parts on top of that window, opened before or after this.
    // The place behind it takes touches meanwhile, as it does once the curtain has gone.
    if (!Object().ActiveSelf()) WindowManager::OpenWindow(WindowType::StateLoadWindow);
    SortType = WindowSortType::AlwaysTop;
    Priority = PartingPriority;
    Block(false);
    Animator& animator = *Object().Get<Animator>();
    animator.SetEnabled(true);
    animator.SetTrigger("out");
    CallLater("Finish", PartTime, {this, &StateLoadWindow::Finish});
}

void StateLoadWindow::Finish() {
    Close();
    Main::Instance->AdsManager->ShowSceneAds();
}

}  // namespace tuvo

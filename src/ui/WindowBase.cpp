/*
 * Runs the life of one window through paired hooks: OnOpen with OnClose, and OnActive with
 * OnDeactive between them. A new window gets its first pair from OnBegin, with the arguments Init
 * stored; later openings come straight from the window manager. A deactivation that arrives before
 * that first start is only marked in Canceled, and OnBegin carries it out. Activation passes on to
 * started sub windows, and PostClose closes them with their parent.
 */
#include "ui/WindowBase.h"

#include "data/audio/AudioManager.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/TextInput.h"
#include "framework/GameLog.h"
#include "ui/WindowManager.h"

namespace tuvo {

static constexpr std::string_view DelayedHide = "DelayedHide";

REGISTER_BEHAVIOUR(WindowTemplate);

void WindowBase::Describe(Fields& fields) {
    fields.Add("SortType", SortType).Add("Priority", Priority).Add("IsSingleton", IsSingleton);
    fields.Add("IsDestroyWhenClose", IsDestroyWhenClose)
        .Add("IsFullWindow", IsFullWindow)
        .Add("ContainModel", ContainModel);
    fields.Add("NotifyObject", NotifyObject);
    fields.Handler("Close", this, &WindowBase::Close).Handler("CloseWithSound", this, &WindowBase::CloseWithSound);
}

void WindowBase::OnCreate() {
    // OpenWindowWithPriorty may overwrite both fields for one opening; PostClose puts these copies
    // back.
    CatchedSortType = SortType;
    CatchedPriority = Priority;
}

void WindowBase::OnBegin() {
    if (m_isPreLoad) {
        Started = true;
        // A preloaded window gets no hooks at its start and only hides itself; OnOpen cancels the
        // hiding if the window is opened before it happens.
        CallLater(DelayedHide, 0, [this] { Object().SetActive(false); });
        return;
    }
    // A window may close itself while it opens.
    if (Closed) OnOpen(std::exchange(m_initArgs, {}));
    if (!Actived && !Closed) OnActive();
    // Set after the hooks, so that a Deactivate arriving while they run only marks Canceled, which
    // is then acted on below.
    Started = true;
    // Copied first, because OnDeactive clears the flag.
    const bool close = CancelAndClose;
    if (Actived && (close || Canceled)) OnDeactive();
    if (close && !Closed) OnClose();
}

void WindowBase::OnRelease() {
    // A window released while open still gets both closing hooks, deactivation before close.
    if (Actived) OnDeactive();
    if (!Closed) OnClose();
}

void WindowBase::OnOpen(const Args&) {
    CancelCall(DelayedHide);
    Closed = false;
    Notify("OnOpenWindow");
}

void WindowBase::OnClose() {
    Canceled = CancelAndClose = false;
    m_coveredField = nullptr;
    Notify("OnCloseWindow");
    if (m_parentWindow) m_parentWindow->OnSubWindowClose(WinType);
    Closed = true;
}

void WindowBase::OnActive() {
    Actived = true;
    if (const Ref<TextInput> field = std::exchange(m_coveredField, nullptr); field && field->Object().ActiveInScene())
        field->SetSelected(true);
    Notify("OnActiveWindow");
    // Works on a copy, since a hook may add or remove sub windows. One that has not started gets
    // OnActive from its own OnBegin.
    for (const Ref<WindowBase>& sub : std::vector(m_subWindows)) {
        if (sub && sub->Started && !sub->Actived) sub->OnActive();
    }
}

void WindowBase::OnDeactive() {
    Canceled = CancelAndClose = Actived = false;
    // The window that comes over a field takes the keys: what is typed under a question or a tip would otherwise go
    // on into the field, and enter would send it.
    if (const Ref<TextInput> field = TextInput::Focused(); field && WindowManager::GetWindow(field->Object()) == this) {
        field->SetSelected(false);
        m_coveredField = field;
    }
    Notify("OnDeactiveWindow");
    for (const Ref<WindowBase>& sub : std::vector(m_subWindows)) {
        if (sub && sub->Started && sub->Actived) sub->OnDeactive();
    }
}

void WindowBase::Close() { WindowManager::CloseWindow(this); }

void WindowBase::CloseWithSound() {
    AudioManager::PlayClick();
    Close();
}

Ref<Panel> WindowBase::MainPanel() const { return Object().GetOrAdd<Panel>(); }

Ref<WindowBase> WindowBase::OpenSubWindow(WindowType type, const Args& args) {
    return WindowManager::OpenSubWindow(type, this, args);
}

void WindowBase::AddSubWindow(Ref<WindowBase> window) {
    if (!window) return;
    if (std::ranges::count(m_subWindows, window) == 0) m_subWindows.push_back(window);
    window->m_parentWindow = this;
}

void WindowBase::RemoveSubWindow(Ref<WindowBase> window) {
    if (!window) return;
    std::erase(m_subWindows, window);
    window->m_parentWindow = nullptr;
}

void WindowBase::RegisterNotify(Ref<SceneObject> observer) {
    if (!observer || std::ranges::count(NotifyObject, observer) > 0) return;
    NotifyObject.push_back(observer);
    GameLog::Debug("================================RegisterNotify");
}

void WindowBase::UnregisterNotify(Ref<SceneObject> observer) { std::erase(NotifyObject, observer); }

void WindowBase::Notify(std::string_view message) {
    // A copy again: an observer may unregister itself while it handles the message.
    for (const Ref<SceneObject>& observer : std::vector(NotifyObject)) {
        if (observer) observer->SendMessage(message);
    }
}

void WindowBase::Init(const Args& args) {
    // A started window gets its arguments directly through OnOpen, so only the first start needs
    // them stored.
    if (!Started) m_initArgs = args;
}

void WindowBase::PostClose() {
    // While this is set, sub windows closed below do not take themselves out of the parent's list,
    // which has already been emptied.
    m_isClosing = true;
    if (m_parentWindow && !m_parentWindow->m_isClosing) m_parentWindow->RemoveSubWindow(this);
    m_parentWindow = nullptr;
    for (const Ref<WindowBase>& sub : std::exchange(m_subWindows, {})) WindowManager::CloseWindow(sub);
    Object().SetActive(false);
    if (IsDestroyWhenClose) Object().Destroy();
    m_isClosing = false;
    Canceled = false;
    Priority = CatchedPriority;
    SortType = CatchedSortType;
}

void WindowBase::SetPreLoad(bool preloaded) {
    if (std::exchange(m_isPreLoad, preloaded) == preloaded) return;
    for (const Ref<WindowBase>& sub : m_subWindows) {
        if (sub) sub->SetPreLoad(preloaded);
    }
}

}  // namespace tuvo

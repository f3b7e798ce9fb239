#pragma once

#include "framework/Prelude.h"
#include "ui/WindowType.h"

namespace engine {
class Panel;
class TextInput;
}  // namespace engine

namespace tuvo {

// The callback that tip, confirm and reward windows take among their arguments.
using TipsWindowOkBtn = Callback;

enum class WindowSortType { Normal, AlwaysTop, AlwaysBottom };
constexpr std::string_view EnumNames(WindowSortType) { return "Normal AlwaysTop AlwaysBottom"; }

// Base of every window: a behaviour beside the panel on the root of its template. Overrides call the base first.
class WindowBase : public Behaviour {
public:
    static constexpr int DefaultPriority = 65536;

    // Set by the template.
    WindowSortType SortType = WindowSortType::Normal;
    // Among windows that are always on top, a smaller number lies nearer the top.
    int Priority = DefaultPriority;
    bool IsSingleton = true;
    bool IsDestroyWhenClose = false;
    // Hides the windows below it.
    bool IsFullWindow = true;
    bool ContainModel = false;

    // Kept by the hooks and the window manager.
    WindowType WinType = WindowType::None;
    bool Actived = false;
    bool Started = false;
    bool Closed = true;
    // A deactivation, or a close, that the first start still has to carry out.
    bool Canceled = false;
    bool CancelAndClose = false;
    bool IsSubWindow = false;

    void Describe(Fields& fields) override;

    // A new window gets its first OnOpen and OnActive at its first start, a known one inside `OpenWindow`.
    virtual void OnOpen(const Args& args);
    virtual void OnClose();
    // It became, or stopped being, the current window.
    virtual void OnActive();
    virtual void OnDeactive();
    virtual void OnSubWindowClose(WindowType /*winID*/) {}
    virtual std::vector<WindowType> PreLoadSubWindowID() const { return {}; }

    // Also the handler click="Close"; click="CloseWithSound" clicks first.
    void Close();
    void CloseWithSound();
    Ref<Panel> MainPanel() const;

    Ref<WindowBase> OpenSubWindow(WindowType type, const Args& args = {});
    void AddSubWindow(Ref<WindowBase> window);
    void RemoveSubWindow(Ref<WindowBase> window);
    int GetSunWindowCount() const { return static_cast<int>(m_subWindows.size()); }
    Ref<WindowBase> ParentWindow() const { return m_parentWindow; }

    // Observers get the messages "OnOpenWindow", "OnCloseWindow", "OnActiveWindow" and "OnDeactiveWindow".
    void RegisterNotify(Ref<SceneObject> observer);
    void UnregisterNotify(Ref<SceneObject> observer);

    // For the window manager.
    void Init(const Args& args);
    void PostClose();
    bool IsPreLoad() const { return m_isPreLoad; }
    void SetPreLoad(bool preloaded);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;

private:
    void Notify(std::string_view message);

    Ref<WindowBase> m_parentWindow;
    // The field that had the keys when another window came over this one; it has them again when this one is
    // uncovered.
    Ref<TextInput> m_coveredField;
    std::vector<Ref<WindowBase>> m_subWindows;
    std::vector<Ref<SceneObject>> NotifyObject;
    Args m_initArgs;
    bool m_isClosing = false;
    bool m_isPreLoad = false;
    WindowSortType CatchedSortType = WindowSortType::Normal;
    int CatchedPriority = DefaultPriority;
};

// A window that has no logic of its own yet.
class WindowTemplate : public WindowBase {};

}  // namespace tuvo

#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Camera;
}

namespace tuvo {

struct PrefabInfo;

// Opens, stacks, layers and closes the windows, and keeps closed ones for reuse. Windows that are always on top form
// the tail of the stack, so the current window, the one opened last, need not be the topmost.
class WindowManager : public Behaviour {
public:
    static inline Ref<WindowManager> Instance;

    bool IsRetain = false;
    Ref<SceneObject> CommonPannel;
    WindowType FirstWindow = WindowType::None;
    std::vector<WindowType> PreLoadWindows;
    Ref<Camera> CurUICamera;
    Ref<Camera> OutUICamera;

    void Describe(Fields& fields) override;

    // The first registration of an id holds.
    static void SetWindowPrefabInfo(WindowType type, std::string_view path, std::string_view name, bool isInternal);
    static const PrefabInfo* GetWindowPrefabInfo(WindowType type);

    // These answer null when the window cannot be made. A window that is open already ignores the arguments.
    static Ref<WindowBase> OpenWindow(WindowType type, const Args& args = {});
    // A priority above 0 puts the window among those that are always on top.
    static Ref<WindowBase> OpenWindowWithPriorty(WindowType type, int priority, const Args& args = {});
    static Ref<WindowBase> OpenSubWindow(WindowType type, Ref<WindowBase> parent, const Args& args = {});
    void PreOpenWindow(WindowType type);

    static void CloseWindow(Ref<WindowBase> window);
    static void CloseCurrentWindow();
    static void CloseAllWindow();
    static void CloseAllWindowReturnToFirst();
    // Closes, from the top down, the windows above this one in the stack, except those that are always on top and
    // those of the kept types.
    static void CloseWindowsAbove(Ref<WindowBase> window, std::initializer_list<WindowType> kept = {});

    // The window that an object lies in, and the lowest open window of a type.
    static Ref<WindowBase> GetWindow(const SceneObject& object);
    static Ref<WindowBase> GetWindow(WindowType type);
    static WindowType GetCurrentWindow();
    // The type of the stack's first entry, which is its bottom.
    static WindowType GetTopWindow();
    Ref<WindowBase> CurrentWindow() const { return m_currentWindow; }
    WindowType CurrentWindowType() const { return m_currentWindow->WinType; }
    // From the bottom to the top.
    const std::vector<Ref<WindowBase>>& OpenWindows() const { return m_windowGoList; }

    static void HideUI();
    static void ShowUI();

private:
    using WindowList = std::vector<Ref<WindowBase>>;

    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;

    Ref<WindowBase> Open(WindowType type, int priority, const Args& args);
    Ref<WindowBase> Instantiate(WindowType type);
    void Insert(Ref<WindowBase> window);
    void LayerWindows(Ref<WindowBase> opened);
    void CoverCurrentWindow(Ref<WindowBase> opened);
    void Close(Ref<WindowBase> window);
    void UncoverWindowsBelow(Ref<WindowBase> closing);
    void Unlist(Ref<WindowBase> window);
    void Retire(Ref<WindowBase> window);
    bool IsOpen(Ref<WindowBase> window) const;
    int IndexOf(Ref<WindowBase> window) const;
    // The entries under this index of the stack, from the nearest down.
    WindowList WindowsBelow(int index) const;

    WindowList m_windowGoList;
    WindowList m_windowGoBack;
    WindowList m_subWindowGoList;
    WindowList m_closing;
    Ref<WindowBase> m_currentWindow;
};

}  // namespace tuvo

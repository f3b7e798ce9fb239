/*
 * Keeps the open windows as a stack and decides which one is current, visible and in front.
 * Windows are held in three lists: m_windowGoList from bottom to top, m_subWindowGoList for
 * windows inside another, and m_windowGoBack for closed ones kept for reuse. Open takes a window
 * from these lists or clones its prefab, inserts it, sets depths, covers the previous current
 * window and then runs the hooks; Close uncovers what lies below. Hooks may open or close further
 * windows, so the order of steps around them matters.
 */
#include "ui/WindowManager.h"

#include "core/GlobalMacro.h"
#include "data/resources/ResourceMgr.h"
#include "engine/render/Camera.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "ui/helpers/ScreenAdapter.h"

#include <ranges>

namespace tuvo {
namespace {

constexpr float FrontZ = -1000;
constexpr int PanelDepthPerWindow = 20;

std::map<WindowType, PrefabInfo> WindowPrefabsInfo;

bool IsAlwaysTop(const Ref<WindowBase>& window) { return window && window->SortType == WindowSortType::AlwaysTop; }

// Open windows are matched as Singleton, so a type that allows several gets another instance; kept
// ones are matched as Any, because a closed window can be reused in either case.
enum class Match { Singleton, Any };

Ref<WindowBase> FindIn(const std::vector<Ref<WindowBase>>& windows, WindowType type, Match match) {
    const auto found = std::ranges::find_if(windows, [&](const Ref<WindowBase>& window) {
        return window && window->WinType == type && (match == Match::Any || window->IsSingleton);
    });
    return found == windows.end() ? nullptr : *found;
}

void SetZ(SceneObject& object, float z) { object.SetLocalPosition(Vec3(Vec2(object.LocalPosition()), z)); }

// A window that has not started yet carries this out at its first start.
void Deactivate(WindowBase& window) {
    if (window.Started && window.Actived) {
        window.OnDeactive();
    } else {
        window.Canceled = true;
    }
}

// A window that has not started yet gets both hooks at its first start.
void Activate(Ref<WindowBase> window, const Args& args) {
    window->Canceled = false;
    if (!window->Started) return;
    // A window still open under others is not Closed, so it only becomes active again and the new
    // arguments do not reach it.
    if (window->Closed) window->OnOpen(args);
    // OnOpen may have closed or destroyed the window, hence the second test.
    if (window && !window->Actived && !window->Closed) window->OnActive();
}

void MoveToInterfaceLayer(SceneObject& object, int layer) {
    if (object.Layer != DefaultLayer) return;
    object.Layer = layer;
    for (const auto& child : object.OwnedChildren()) MoveToInterfaceLayer(*child, layer);
}

// From 1.5 up the height is 640, below 1.35 it is 1136, and between them 720: 16:9 (1.78) gives
// 640, 4:3 (1.33) gives 1136, 1.4 gives 720.
float ContentHeightFor(float screenRatio) { return screenRatio >= 1.5f ? 640 : screenRatio < 1.35f ? 1136 : 720; }

}  // namespace

REGISTER_BEHAVIOUR(WindowManager);

void WindowManager::Describe(Fields& fields) {
    fields.Add("IsRetain", IsRetain).Add("FirstWindow", FirstWindow).Add("PreLoadWindows", PreLoadWindows);
    fields.Optional("CommonPannel", CommonPannel)
        .Optional("CurUICamera", CurUICamera)
        .Optional("OutUICamera", OutUICamera);
}

void WindowManager::OnCreate() {
    if (Instance) Instance->Object().DestroyNow();
    Instance = this;
    if (IsRetain) Object().KeepAcrossScenes();
    if (!CommonPannel) CommonPannel = Object();
    // Preloading clones windows under CommonPannel, and their OnCreate may call the static
    // functions, so both Instance and CommonPannel must be set before this.
    for (const WindowType type : PreLoadWindows) PreOpenWindow(type);

    if (const Ref<WidgetRoot> root = Object().Root()->Get<WidgetRoot>()) {
        root->SetContentHeight(ContentHeightFor(GlobalMacro::screenRatio));
    }
    if (!ScreenAdapter::Instance || !ScreenAdapter::Instance->NeedAdapter()) return;
    for (const Ref<Camera>& camera : {CurUICamera, OutUICamera}) {
        if (camera) camera->Viewport = ScreenAdapter::Instance->AdapterRect;
    }
}

void WindowManager::OnBegin() {
    if (static_cast<int>(FirstWindow) > 0) OpenWindow(FirstWindow);
}

void WindowManager::OnRelease() {
    // A manager that has been replaced must not clear the Instance of its successor.
    if (Instance == this) Instance = nullptr;
}

void WindowManager::SetWindowPrefabInfo(WindowType type, std::string_view path, std::string_view name,
                                        bool isInternal) {
    // try_emplace keeps the first registration of a type; later ones are ignored.
    WindowPrefabsInfo.try_emplace(type, PrefabInfo{std::string(path), std::string(name), isInternal});
}

const PrefabInfo* WindowManager::GetWindowPrefabInfo(WindowType type) {
    const auto found = WindowPrefabsInfo.find(type);
    return found == WindowPrefabsInfo.end() ? nullptr : &found->second;
}

Ref<WindowBase> WindowManager::OpenWindow(WindowType type, const Args& args) {
    return OpenWindowWithPriorty(type, -1, args);
}

Ref<WindowBase> WindowManager::OpenWindowWithPriorty(WindowType type, int priority, const Args& args) {
    return Instance && GetWindowPrefabInfo(type) ? Instance->Open(type, priority, args) : nullptr;
}

Ref<WindowBase> WindowManager::Open(WindowType type, int priority, const Args& args) {
    Ref<WindowBase> window = FindIn(m_windowGoList, type, Match::Singleton);
    // A window that is current or always on top is only made visible again; Activate and the new
    // arguments are skipped.
    if (window && (window == m_currentWindow || IsAlwaysTop(window))) {
        window->Object().SetActive(true);
        return window;
    }
    if (!window) window = FindIn(m_subWindowGoList, type, Match::Singleton);
    if (!window) window = FindIn(m_windowGoBack, type, Match::Any);
    if (!window) window = Instantiate(type);
    if (!window) return nullptr;

    SceneObject& object = window->Object();
    object.SetActive(true);
    // It leaves its old list first; a window open further down thus moves up instead of being
    // listed twice.
    Unlist(window);
    window->SetPreLoad(false);
    window->Init(args);
    object.SetParent(CommonPannel, Keep::LocalPose);
    object.ResetLocalPose();
    SetZ(object, FrontZ);
    // Holds for this opening only: PostClose restores both from the values saved at creation.
    if (priority > 0) {
        window->Priority = priority;
        window->SortType = WindowSortType::AlwaysTop;
    }
    Insert(window);
    LayerWindows(window);
    // Needs the opened window in the stack, for its index, and m_currentWindow still at the
    // previous window.
    CoverCurrentWindow(window);

    // Set before the hooks run, so that a window opened or closed from OnOpen finds this one as
    // current.
    m_currentWindow = window;
    window->IsSubWindow = false;
    if (window->ParentWindow()) window->ParentWindow()->RemoveSubWindow(window);
    Activate(window, args);
    if (window && window->IsFullWindow) TouchRouter::ReleaseTouches();
    return window;
}

// The new window's OnCreate runs in here, and may open other windows.
Ref<WindowBase> WindowManager::Instantiate(WindowType type) {
    const PrefabInfo& info = *GetWindowPrefabInfo(type);
    const Ref<SceneObject> source = ResourceMgr::LoadAsset(info);
    if (!source) return nullptr;
    const Ref<SceneObject> object = source->Clone(CommonPannel);
    const Ref<WindowBase> window = object->Get<WindowBase>();
    if (!window) {
        object->DestroyNow();
        return nullptr;
    }
    MoveToInterfaceLayer(*object, CommonPannel->Layer);
    window->WinType = type;
    return window;
}

void WindowManager::Unlist(Ref<WindowBase> window) {
    for (WindowList* list : {&m_windowGoList, &m_subWindowGoList, &m_windowGoBack}) {
        std::erase_if(*list, [&](const Ref<WindowBase>& listed) { return !listed || listed == window; });
    }
}

void WindowManager::Insert(Ref<WindowBase> window) {
    // Normal windows go below the first one that is always on top. Among those the order is by
    // falling Priority: 200 put into 300, 100 gives 300, 200, 100, with the smallest number last
    // and so on top. An equal number goes above the existing one.
    const auto place = std::ranges::find_if(m_windowGoList, [&](const Ref<WindowBase>& other) {
        return IsAlwaysTop(other) && (!IsAlwaysTop(window) || other->Priority < window->Priority);
    });
    m_windowGoList.insert(place, window);
}

void WindowManager::LayerWindows(Ref<WindowBase> opened) {
    const WindowList stack = m_windowGoList;
    const int count = static_cast<int>(stack.size());
    const int topCount = static_cast<int>(std::ranges::count_if(stack, IsAlwaysTop));
    const int openedIndex = IndexOf(opened);
    // With four windows, the last always on top and the third just opened, the first two get z
    // 1300 and 800 and the last -990; the opened one keeps FrontZ from Open. Their depths are 0,
    // 20, 40 and 60.
    for (int i = 0; i < count; ++i) {
        const Ref<WindowBase>& window = stack[i];
        if (!window) continue;
        if (IsAlwaysTop(window)) {
            SetZ(window->Object(), FrontZ + 10 * (count - i));
        } else if (window != opened) {
            SetZ(window->Object(), 500.f * (count - i - topCount) - 200);
        }
        window->MainPanel()->Depth = PanelDepthPerWindow * i;
        // An opened window can lie under a full one, for example a normal window below one that is
        // always on top; it is then hidden at once.
        if (i > openedIndex && window->IsFullWindow) opened->Object().SetActive(false);
        if (window != opened && window->ContainModel && opened->ContainModel && !opened->IsFullWindow) {
            window->Object().SetActive(false);
        }
    }
}

void WindowManager::CoverCurrentWindow(Ref<WindowBase> opened) {
    const Ref<WindowBase> previous = m_currentWindow;
    if (!previous) return;
    Deactivate(*previous);
    if (!opened->IsFullWindow) return;
    // Hiding starts at the previous window, but never at or above the opened one: with the
    // previous at 1 and the opened at 2 it takes 1 and 0; with an always-on-top previous at 2 and
    // the opened at 1 it takes only 0. It ends at the first window already hidden.
    for (const Ref<WindowBase>& below : WindowsBelow(std::min(IndexOf(opened), IndexOf(previous) + 1))) {
        if (!below->Object().ActiveSelf()) break;
        below->Object().SetActive(false);
    }
}

Ref<WindowBase> WindowManager::OpenSubWindow(WindowType type, Ref<WindowBase> parent, const Args& args) {
    if (!Instance || !parent || !GetWindowPrefabInfo(type)) return nullptr;
    Ref<WindowBase> window = FindIn(Instance->m_subWindowGoList, type, Match::Singleton);
    if (window && window->ParentWindow() == parent) {
        window->Object().SetActive(true);
        return window;
    }
    if (!window) window = FindIn(Instance->m_windowGoList, type, Match::Singleton);
    if (!window) window = FindIn(Instance->m_windowGoBack, type, Match::Any);
    if (!window) window = Instance->Instantiate(type);
    if (!window || window == parent) return nullptr;
    Instance->Unlist(window);
    Instance->m_subWindowGoList.push_back(window);

    window->Object().SetActive(true);
    window->Object().SetParent(parent->Object());
    window->Object().SetLocalScale(1);
    if (window->ParentWindow()) window->ParentWindow()->RemoveSubWindow(window);
    // Under a preloaded parent a new sub window also hides itself at its start and gets no hooks.
    window->SetPreLoad(parent->IsPreLoad());
    window->Init(args);
    window->IsSubWindow = true;
    // Counted before AddSubWindow, so the first sub window gets 1 and the second 2.
    window->MainPanel()->Depth = parent->GetSunWindowCount() + 1;
    parent->AddSubWindow(window);
    Activate(window, args);
    return window;
}

void WindowManager::PreOpenWindow(WindowType type) {
    if (!GetWindowPrefabInfo(type) || FindIn(m_windowGoBack, type, Match::Any)) return;
    const Ref<WindowBase> window = Instantiate(type);
    if (!window) return;
    window->SetPreLoad(true);
    window->Object().SetActive(false);
    m_windowGoBack.push_back(window);
    // The window is listed before its sub windows are preloaded, so types that name each other do
    // not recurse forever: the second request finds the first one kept.
    for (const WindowType sub : window->PreLoadSubWindowID()) PreOpenWindow(sub);
}

void WindowManager::CloseWindow(Ref<WindowBase> window) {
    if (Instance && window && Instance->IsOpen(window)) Instance->Close(window);
}

void WindowManager::CloseCurrentWindow() {
    if (Instance) CloseWindow(Instance->m_currentWindow);
}

void WindowManager::Close(Ref<WindowBase> window) {
    // A hook that closes the same window again ends here.
    if (std::ranges::count(m_closing, window) > 0) return;
    m_closing.push_back(window);
    SceneObject& object = window->Object();
    if (window == m_currentWindow && !window->IsSubWindow) {
        object.SetActive(false);
        Deactivate(*window);
        UncoverWindowsBelow(window);
    } else {
        Deactivate(*window);
        const WindowList below = WindowsBelow(IndexOf(window));
        // The next window below takes over the visibility of the closing one. A sub window is not
        // in the stack, has index -1 and so touches no other window here.
        if (!below.empty()) below.front()->Object().SetActive(object.ActiveSelf());
        object.SetActive(false);
    }
    // It leaves the stack first, so that a window which its hook opens does not find it there.
    Unlist(window);
    if (m_currentWindow == window) m_currentWindow = nullptr;
    std::erase(m_closing, window);
    if (window && !window->Closed) window->OnClose();
    if (window) Retire(window);
}

void WindowManager::UncoverWindowsBelow(Ref<WindowBase> closing) {
    const int index = IndexOf(closing);
    const WindowList below = WindowsBelow(index);
    if (below.empty()) return;
    // A full window above the closing one still covers the rest, so nothing is shown. Otherwise
    // windows are shown downwards, up to and including the first full one: with a full A under a
    // small B, closing C shows B and A and stops there.
    const bool stillCovered = std::any_of(m_windowGoList.begin() + index + 1, m_windowGoList.end(),
                                          [](const Ref<WindowBase>& above) { return above && above->IsFullWindow; });
    for (const Ref<WindowBase>& window : below) {
        if (!stillCovered) window->Object().SetActive(true);
        if (window->IsFullWindow) break;
    }
    const Ref<WindowBase> next = m_currentWindow = below.front();
    SetZ(next->Object(), FrontZ);
    next->Canceled = false;
    if (next->Started && !next->Actived) next->OnActive();
}

void WindowManager::Retire(Ref<WindowBase> window) {
    if (!window->IsDestroyWhenClose) {
        m_windowGoBack.push_back(window);
        // Otherwise it would stay a child of its parent's object and go with it if that is
        // destroyed.
        if (window->IsSubWindow) window->Object().SetParent(CommonPannel);
    }
    window->PostClose();
}

void WindowManager::CloseAllWindow() {
    if (!Instance) return;
    // Held in a local, since a hook may replace or clear Instance.
    const Ref<WindowManager> manager = Instance;
    WindowList windows = manager->m_subWindowGoList;
    windows.insert(windows.end(), manager->m_windowGoList.begin(), manager->m_windowGoList.end());
    // The top of the stack comes first and the sub windows last. A parent closes its own sub
    // windows in PostClose, and the IsOpen test then skips them here.
    std::ranges::reverse(windows);
    manager->m_currentWindow = nullptr;
    for (const Ref<WindowBase>& window : windows) {
        if (!window || !manager->IsOpen(window)) continue;
        manager->Unlist(window);
        if (window->Actived) window->OnDeactive();
        if (!window->Closed) window->OnClose();
        manager->Retire(window);
    }
}

void WindowManager::CloseAllWindowReturnToFirst() {
    CloseAllWindow();
    if (Instance && static_cast<int>(Instance->FirstWindow) > 0) OpenWindow(Instance->FirstWindow);
}

void WindowManager::CloseWindowsAbove(Ref<WindowBase> window, std::initializer_list<WindowType> kept) {
    if (!Instance) return;
    const int index = Instance->IndexOf(window);
    if (index < 0) return;
    const WindowList above(Instance->m_windowGoList.begin() + index + 1, Instance->m_windowGoList.end());
    for (const Ref<WindowBase>& other : above | std::views::reverse) {
        if (other && !IsAlwaysTop(other) && std::ranges::count(kept, other->WinType) == 0) CloseWindow(other);
    }
}

Ref<WindowBase> WindowManager::GetWindow(const SceneObject& object) { return object.GetInParents<WindowBase>(); }

Ref<WindowBase> WindowManager::GetWindow(WindowType type) {
    return Instance ? FindIn(Instance->m_windowGoList, type, Match::Any) : nullptr;
}

WindowType WindowManager::GetCurrentWindow() {
    return Instance && Instance->m_currentWindow ? Instance->CurrentWindowType() : WindowType::None;
}

WindowType WindowManager::GetTopWindow() {
    if (!Instance || Instance->m_windowGoList.empty() || !Instance->m_windowGoList.front()) return WindowType::None;
    return Instance->m_windowGoList.front()->WinType;
}

void WindowManager::HideUI() {
    if (Instance) Instance->Object().SetActive(false);
}

void WindowManager::ShowUI() {
    if (Instance) Instance->Object().SetActive(true);
}

bool WindowManager::IsOpen(Ref<WindowBase> window) const {
    return IndexOf(window) >= 0 || std::ranges::count(m_subWindowGoList, window) > 0;
}

int WindowManager::IndexOf(Ref<WindowBase> window) const {
    const auto found = std::ranges::find(m_windowGoList, window);
    return found == m_windowGoList.end() ? -1 : static_cast<int>(found - m_windowGoList.begin());
}

// Nearest window first, so front() is the one directly below. An index of 0 or -1 gives an empty
// list.
WindowManager::WindowList WindowManager::WindowsBelow(int index) const {
    WindowList below;
    for (int i = index - 1; i >= 0; --i) {
        if (m_windowGoList[i]) below.push_back(m_windowGoList[i]);
    }
    return below;
}

}  // namespace tuvo

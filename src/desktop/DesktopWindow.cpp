#include "desktop/DesktopWindow.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "framework/Prelude.h"

namespace tuvo {
namespace {

constexpr int FullHeight = 1136;
constexpr int SmallestHeight = 400;
constexpr float Aspect = 640.0f / FullHeight;
constexpr int MouseFinger = 0;

// Held, it makes the mouse two fingers.
bool IsPinchKey(SDL_Keycode key) { return key == SDLK_LCTRL || key == SDLK_RCTRL; }

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(Format("{}: {}", what, SDL_GetError())); }

// Asked before SDL looks for one, since a library that it tries then complains on the terminal.
bool IsDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

// SDL falls back on drivers that show nothing; they count only when they were asked for.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER");
}

int StartHeight() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return SmallestHeight;
    return std::clamp(desktop.h * 9 / 10, SmallestHeight, FullHeight);
}

}  // namespace

DesktopWindow::DesktopWindow() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!IsDisplayNamed() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const int height = StartHeight();
    m_window = SDL_CreateWindow("Tuvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(height * Aspect),
                                height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(m_window, std::lround(SmallestHeight * Aspect), SmallestHeight);
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) Fail("cannot draw with OpenGL ES 3");
    m_boxCopy = FindBoxCopy(m_context);
    Graphics::OpenOnCurrentContext(m_boxCopy.has_value());
    SDL_StopTextInput();
    FitView();
    // Controllers are a nicety: without them the game plays on.
    m_hasJoysticks = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

DesktopWindow::~DesktopWindow() {
    Graphics::Close();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    if (m_hasJoysticks) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::OpenInBrowser(const std::string& url) {
    // Anything but a web address could start a program.
    const bool isWebPage = url.starts_with("http://") || url.starts_with("https://");
    if (!isWebPage || SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open " + url);
}

void DesktopWindow::HandleEvents() {
    FollowTextFocus();
    if (Device::RequestedResolution) SwitchDisplayMode(*std::exchange(Device::RequestedResolution, std::nullopt));
    if (m_minimised) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void DesktopWindow::SwitchDisplayMode(Vec2 size) {
    const SDL_DisplayMode mode{SDL_PIXELFORMAT_UNKNOWN, static_cast<int>(size.x), static_cast<int>(size.y), 0, nullptr};
    if (SDL_SetWindowDisplayMode(m_window, &mode) != 0 ||
        SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN) != 0) {
        Log::Warning(Format("Cannot show the game full screen: {}", SDL_GetError()));
    }
}

void DesktopWindow::ListJoysticks() {
    Device::JoystickNames.clear();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        const char* name = SDL_JoystickNameForIndex(i);
        Device::JoystickNames.emplace_back(name ? name : "");
    }
}

// A swap leaves the back buffer undefined, while a copy of a box leaves it as it is; and a box is always drawn whole
// into the back buffer before it is copied. So whatever the window shows was drawn there, whichever came before.
void DesktopWindow::Draw() {
    const bool whole = m_wholeFrames > 0;
    m_wholeFrames = std::max(0, m_wholeFrames - 1);
    const WindowChanges changes = Graphics::DrawFrame(glm::ivec2(m_viewCorner), m_drawableSize, whole);
    if (changes.Boxes.empty()) return;
    if (changes.Whole || !m_boxCopy || HasResizedSinceFitted()) return SDL_GL_SwapWindow(m_window);
    for (const PixelBox& box : changes.Boxes) {
        const glm::ivec2 size = box.High - box.Low;
        m_boxCopy->Copy(m_boxCopy->Display, m_boxCopy->Drawable, box.Low.x, box.Low.y, size.x, size.y);
    }
}

// The window may have been resized after its events were read. Drawing the frame asked the display for the window's
// size, and the display sent each resize's event before that answer, so the events are queued by now: even when the
// window is back to its old size, the back buffer may have taken the size between. Boxes placed for the old size may
// lie beyond it, and the display answers a copy from there with an error that ends the game: such a frame is shown
// whole.
bool DesktopWindow::HasResizedSinceFitted() const {
    SDL_PumpEvents();
    std::array<SDL_Event, 64> events;
    const int count = SDL_PeepEvents(events.data(), events.size(), SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    const bool resized = std::any_of(events.begin(), events.begin() + std::max(0, count), [](const SDL_Event& event) {
        return event.window.event == SDL_WINDOWEVENT_RESIZED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    });
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return resized || size != m_drawableSize;
}

// Only through GLX, whose copy of a box of the back buffer flushes the drawing first, as a swap does. Its functions are
// found at run time, and looked for only once SDL is known to draw through GLX: the current GLX context must be the
// window's.
std::optional<DesktopWindow::BoxCopy> DesktopWindow::FindBoxCopy(void* context) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return {};
    const auto find = [](const char* name, auto& function) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
        return function != nullptr;
    };
    void* (*currentContext)() = nullptr;
    void* (*currentDisplay)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    int (*queryContext)(void*, void*, int, int*) = nullptr;
    const char* (*extensions)(void*, int) = nullptr;
    BoxCopy copy{};
    if (!find("glXGetCurrentContext", currentContext) || currentContext() != context) return {};
    if (!find("glXGetCurrentDisplay", currentDisplay) || !find("glXGetCurrentDrawable", currentDrawable) ||
        !find("glXQueryContext", queryContext) || !find("glXQueryExtensionsString", extensions) ||
        !find("glXCopySubBufferMESA", copy.Copy)) {
        return {};
    }
    constexpr int ScreenOfContext = 0x800C;
    int screen = 0;
    copy.Display = currentDisplay();
    copy.Drawable = currentDrawable();
    if (!copy.Display || !copy.Drawable || queryContext(copy.Display, context, ScreenOfContext, &screen) != 0)
        return {};
    const char* names = extensions(copy.Display, screen);
    if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return {};
    return copy;
}

void DesktopWindow::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) m_closed = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
    if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED) ListJoysticks();
    if (!m_takesInput) return;

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: HandlePointer(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        case SDL_KEYDOWN: HandleKey(event); break;
        // Like a phone's back key, it counts when it is let go.
        case SDL_KEYUP:
            if (IsPinchKey(event.key.keysym.sym)) Input::HoldPinchKey(false);
            if (Input::Composition().empty() &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                Input::PressKey(Key::Back);
            }
            break;
        case SDL_TEXTINPUT:
            Input::SetComposition({});
            Input::TypeText(event.text.text);
            break;
        case SDL_TEXTEDITING: Input::SetComposition(event.edit.text); break;
        default: break;
    }
}

void DesktopWindow::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // The back buffer may keep its old size until the next swap: the frame after that is drawn whole too.
        // A held mouse that did not move is over another point of the view now: no drag takes it there.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            FitView();
            m_wholeFrames = 2;
            if (m_mouseDown) Input::PlaceFinger(MouseFinger, *(m_mouseDown = ToScreen(m_mousePoint)));
            break;
        // What the window showed may be gone.
        case SDL_WINDOWEVENT_EXPOSED: m_wholeFrames = std::max(m_wholeFrames, 1); break;
        // Its keys and the mouse button come up elsewhere.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::HoldPinchKey(false);
            CancelMouse();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: CheckMouseButton(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            m_minimised = true;
            CancelMouse();
            break;
        case SDL_WINDOWEVENT_RESTORED: CheckMouseButton(); [[fallthrough]];
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            m_minimised = false;
            m_wholeFrames = std::max(m_wholeFrames, 1);
            break;
        default: break;
    }
}

// The bars beside or above the view are no part of the screen: a press or a turn of the wheel there touches nothing,
// and a drag that begins there is none either. A press in the view may still be dragged out of it.
void DesktopWindow::HandlePointer(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 at(event.motion.x, event.motion.y);
        const Vec2 point = ToScreen(at);
        // SDL does not report the press of a button that it believes held: only the system knows it is down.
        if (m_pressesLost && !m_mouseDown && (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) {
            if (!IsInView(at)) return;
            m_mouseDown = point;
            m_mousePoint = at;
            return Input::PressFinger(MouseFinger, point);
        }
        if (m_mouseDown) m_mouseDown = point;
        m_mousePoint = at;
        Input::MoveFinger(MouseFinger, point);
    } else if (event.type == SDL_MOUSEWHEEL) {
        const Vec2 at(event.wheel.mouseX, event.wheel.mouseY);
        if (IsInView(at)) Input::TurnWheel(ToScreen(at), event.wheel.preciseY);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 at(event.button.x, event.button.y);
        const Vec2 point = ToScreen(at);
        // The release of a press that SDL kept to itself is a whole tap.
        const bool lostPress = event.type == SDL_MOUSEBUTTONUP && std::exchange(m_pressesLost, false) && !m_mouseDown;
        if (event.type == SDL_MOUSEBUTTONDOWN) LiftMouse();
        if (event.type == SDL_MOUSEBUTTONDOWN || lostPress) {
            if (!IsInView(at)) return;
            Input::PressFinger(MouseFinger, point);
        } else if (!m_mouseDown) {
            return;
        }
        m_mouseDown = point;
        m_mousePoint = at;
        if (event.type == SDL_MOUSEBUTTONUP) LiftMouse();
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_RIGHT) {
        Input::PressKey(Key::SecondaryButton);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_MIDDLE) {
        Input::PressKey(Key::MiddleButton);
    }
}

// The game numbers fingers from 0 and reuses the numbers; the system does neither.
void DesktopWindow::HandleFinger(const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 at = Vec2(event.tfinger.x, event.tfinger.y) * m_windowSize;
    const Vec2 point = ToScreen(at);
    const bool isNew = event.type == SDL_FINGERDOWN;
    if (isNew && std::ranges::all_of(m_fingers, &std::optional<std::int64_t>::has_value)) m_fingers.emplace_back();
    const auto finger =
        std::ranges::find(m_fingers, isNew ? std::nullopt : std::optional<std::int64_t>(event.tfinger.fingerId));
    if (finger == m_fingers.end() || (isNew && !IsInView(at))) return;

    const int id = static_cast<int>(finger - m_fingers.begin());
    if (isNew) {
        *finger = event.tfinger.fingerId;
        Input::PressFinger(id, point);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::MoveFinger(id, point);
    } else {
        finger->reset();
        Input::ReleaseFinger(id, point);
    }
}

void DesktopWindow::LiftMouse() {
    if (m_mouseDown) Input::ReleaseFinger(MouseFinger, *std::exchange(m_mouseDown, std::nullopt));
}

// Its release will not come: the press ends without a tap, as a phone's does when the game goes to the background.
void DesktopWindow::CancelMouse() {
    if (!m_mouseDown) return;
    TouchRouter::ReleaseTouches();
    LiftMouse();
}

void DesktopWindow::CheckMouseButton() {
    const bool held = SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    m_pressesLost = held && !(SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK);
}

void DesktopWindow::HandleKey(const SDL_Event& event) {
    // While a word is being composed the keys belong to the input method.
    if (!Input::Composition().empty()) return;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_BACKSPACE) Input::PressKey(Key::Backspace);
    if (event.key.repeat) return;
    if (IsPinchKey(key)) Input::HoldPinchKey(true);
    // Letters and the space bar belong to a text field that has the focus.
    if (key >= SDLK_a && key <= SDLK_z && !Input::WantsText())
        Input::PressKey(Letter(static_cast<char>('A' + (key - SDLK_a))));
    if (key == SDLK_SPACE && !Input::WantsText()) Input::PressKey(Key::Space);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::PressKey(Key::Enter);
    if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) && Input::WantsText()) {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
        Input::TypeText(Trim(text.get()));
    }
}

void DesktopWindow::FitView() {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    m_windowSize = Vec2(width, height);
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    m_drawableSize = {width, height};
    m_pixelsPerPoint = height / m_windowSize.y;

    Device::ScreenHeight = std::max<int>(1, std::min<long>(height, std::lround(width / Aspect)));
    Device::ScreenWidth = std::max<int>(1, std::lround(Device::ScreenHeight * Aspect));
    m_viewCorner = Vec2((width - Device::ScreenWidth) / 2, (height - Device::ScreenHeight) / 2);
}

void DesktopWindow::FollowTextFocus() {
    if (Input::WantsText() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!Input::WantsText()) {
        SDL_StopTextInput();
        Input::SetComposition({});
        return;
    }
    const Rect area = Input::TextArea();
    const glm::ivec2 corner((Vec2(area.x, area.y + area.height) + m_viewCorner) / m_pixelsPerPoint);
    const glm::ivec2 size(area.Size() / m_pixelsPerPoint);
    const SDL_Rect field{corner.x, static_cast<int>(m_windowSize.y) - corner.y, size.x, size.y};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

bool DesktopWindow::IsInView(Vec2 windowPoint) const {
    const float top = static_cast<float>(m_drawableSize.y) - m_viewCorner.y - static_cast<float>(Device::ScreenHeight);
    const Rect view{m_viewCorner.x, top, static_cast<float>(Device::ScreenWidth),
                    static_cast<float>(Device::ScreenHeight)};
    return view.Contains(windowPoint * m_pixelsPerPoint);
}

Vec2 DesktopWindow::ToScreen(Vec2 windowPoint) const {
    return Vec2(windowPoint.x, m_windowSize.y - windowPoint.y) * m_pixelsPerPoint - m_viewCorner;
}

}  // namespace tuvo

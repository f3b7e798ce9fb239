#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace tuvo {

// The game's window. It shows the portrait view as large as fits, and feeds mouse, fingers and keys to the engine.
class DesktopWindow {
public:
    // Throws, with one line for the player, when there is no display to draw on.
    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Sleeps while the window is minimised and nothing happens.
    void HandleEvents();
    void Draw();

    bool IsClosed() const { return m_closed; }
    bool IsMinimised() const { return m_minimised; }
    // Only one owner may move the fingers: the driver takes them from the mouse.
    void IgnoreInput() { m_takesInput = false; }

    static void OpenInBrowser(const std::string& url);

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void LiftMouse();
    void CancelMouse();
    void CheckMouseButton();
    void FitView();
    bool HasResizedSinceFitted() const;
    void FollowTextFocus();
    void SwitchDisplayMode(engine::Vec2 size);
    void ListJoysticks();
    engine::Vec2 ToScreen(engine::Vec2 windowPoint) const;
    // Whether a point of the window, in points from its top left, shows the view rather than a bar beside it.
    bool IsInView(engine::Vec2 windowPoint) const;

    // Copies a box of the back buffer into the window, where the platform can; the rest of the window stays as shown.
    struct BoxCopy {
        void (*Copy)(void* display, unsigned long drawable, int x, int y, int width, int height);
        void* Display;
        unsigned long Drawable;
    };
    static std::optional<BoxCopy> FindBoxCopy(void* context);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::optional<BoxCopy> m_boxCopy;
    engine::Vec2 m_windowSize{1};
    engine::Vec2 m_viewCorner{0};  // in pixels, from the window's bottom left
    glm::ivec2 m_drawableSize{1};  // in pixels
    float m_pixelsPerPoint = 1;
    std::vector<std::optional<std::int64_t>> m_fingers;  // the system's ids, by the game's
    std::optional<engine::Vec2> m_mouseDown;             // where the held mouse button is, on the screen
    engine::Vec2 m_mousePoint{0};                        // and in the window, in points from its top left
    bool m_pressesLost = false;  // SDL still holds a button that came up while the window was away
    bool m_closed = false;
    bool m_minimised = false;
    int m_wholeFrames = 0;  // to draw whole, as what the window shows may be gone
    bool m_takesInput = true;
    bool m_hasJoysticks = false;
};

}  // namespace tuvo

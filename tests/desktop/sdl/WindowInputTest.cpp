#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/DesktopWindow.h"
#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "framework/Prelude.h"

namespace tuvo {
namespace {

using engine::Touch;
using engine::TouchPhase;

// The game's window on SDL's display without a screen, given the mouse's events as a desktop sends them.
class WindowInputTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = std::make_unique<DesktopWindow>();
        Resize(800, 400);
    }
    void TearDown() override {
        window.reset();
        engine::Input::Reset();
    }

    // In points; the view keeps its shape in the middle, with bars beside it or above and below it.
    void Resize(int width, int height) {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
        window->HandleEvents();
        Frame();
    }
    void Send(SDL_Event event) {
        event.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&event);
        window->HandleEvents();
    }
    void Button(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.button = {.type = type, .button = SDL_BUTTON_LEFT, .clicks = 1, .x = x, .y = y};
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        Send(event);
    }
    void Move(int x, int y) {
        SDL_Event event{};
        event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
        Send(event);
    }
    void Wheel(int x, int y) {
        SDL_Event event{};
        event.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1, .mouseX = x, .mouseY = y};
        Send(event);
    }
    // What the game sees of the fingers in its next frame.
    static std::vector<Touch> Frame() {
        engine::Input::BeginFrame();
        return engine::Input::Touches();
    }

    std::unique_ptr<DesktopWindow> window;
};

TEST_F(WindowInputTest, APressInTheBarsBesideTheViewTouchesNothing) {
    // 800 by 400 shows a view 225 points wide from x = 287; 300 by 900 one 533 high from y = 183.
    const struct {
        glm::ivec2 window, point;
    } bars[] = {{{800, 400}, {100, 200}}, {{800, 400}, {286, 10}}, {{800, 400}, {512, 390}},
                {{300, 900}, {150, 100}}, {{300, 900}, {10, 182}}, {{300, 900}, {290, 717}}};
    for (const auto& [size, point] : bars) {
        Resize(size.x, size.y);
        Button(SDL_MOUSEBUTTONDOWN, point.x, point.y);
        EXPECT_THAT(Frame(), testing::IsEmpty()) << point.x << "," << point.y;
        Move(size.x / 2, size.y / 2);
        Button(SDL_MOUSEBUTTONUP, size.x / 2, size.y / 2);
        EXPECT_THAT(Frame(), testing::IsEmpty()) << point.x << "," << point.y;
        Wheel(point.x, point.y);
        Frame();
        EXPECT_FALSE(engine::Input::Pinching()) << point.x << "," << point.y;
    }
}

TEST_F(WindowInputTest, APressInTheViewIsAFingerThereThatMayBeDraggedOutOfIt) {
    Button(SDL_MOUSEBUTTONDOWN, 300, 100);
    std::vector<Touch> touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].Position, Vec2(13, 300));
    EXPECT_EQ(Device::ScreenSize(), Vec2(225, 400));

    Move(100, 100);
    touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].Position, Vec2(-187, 300));
    Button(SDL_MOUSEBUTTONUP, 100, 100);
    touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Phase, TouchPhase::Ended);

    Wheel(400, 200);
    Frame();
    EXPECT_TRUE(engine::Input::Pinching());
}

TEST_F(WindowInputTest, AWindowResizedUnderAHeldMouseMovesNoFinger) {
    Button(SDL_MOUSEBUTTONDOWN, 300, 100);
    Frame();
    // 800 by 400 shows the point at (13, 300) of its view; 400 by 800, with a view 710 high from y = 45, at
    // (300, 655).
    Resize(400, 800);
    std::vector<Touch> touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Position, Vec2(300, 655));
    EXPECT_EQ(touches[0].Delta, Vec2(0));

    Move(301, 100);
    touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].Delta, Vec2(1, 0));
}

}  // namespace
}  // namespace tuvo

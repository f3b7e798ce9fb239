#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace tuvo::driver {
namespace {

constexpr int Finger = 0;
constexpr double UsualDragSeconds = 0.5;
constexpr double RubStrokeSeconds = 0.2;
constexpr float RubReach = 60;
constexpr int MostPanDrags = 12;
constexpr float PanReach = 250;
constexpr float PanTolerance = 50;
constexpr int MostSearchTouches = 5000;
// How far each finger of a pinch starts from its middle.
constexpr float PinchReach = 100;

}  // namespace

void Driver::PressAt(Vec2 point) {
    if (m_fingers.contains(Finger)) throw Failure("the finger is down already");
    m_fingers[Finger] = point;
    Input::PressFinger(Finger, point);
    StepForATouch();
}

void Driver::SlideTo(Vec2 point, double seconds) {
    if (!m_fingers.contains(Finger)) throw Failure("the finger is not down");
    const Vec2 from = m_fingers[Finger];
    const long frames = std::max(1L, std::lround(seconds / FrameSeconds()));
    for (long frame = 1; frame <= frames; ++frame) {
        m_fingers[Finger] = Lerp(from, point, static_cast<float>(frame) / frames);
        Input::MoveFinger(Finger, m_fingers[Finger]);
        Step();
    }
}

// The second frame lets a window that the touch opened begin.
void Driver::Lift() {
    if (m_fingers.empty()) throw Failure("the finger is not down");
    for (const auto& [finger, point] : std::exchange(m_fingers, {})) Input::ReleaseFinger(finger, point);
    StepForATouch();
}

// A finger takes as long to come down and to lift at any rate: two frames at thirty, one at least.
void Driver::StepForATouch() {
    const long frames = std::max(1L, std::lround(2.0 / 30 / FrameSeconds()));
    for (long frame = 0; frame < frames; ++frame) Step();
}

// While `hold` or `press` keeps fingers down, the tap is another finger's, and only it lifts.
void Driver::Tap(Command& command) {
    const Vec2 point = Screen::TouchPoint(command.Next("a target"));
    if (m_fingers.empty()) {
        PressAt(point);
        Lift();
        return;
    }
    int finger = Finger;
    while (m_fingers.contains(finger)) ++finger;
    Input::PressFinger(finger, point);
    StepForATouch();
    Input::ReleaseFinger(finger, point);
    StepForATouch();
}

void Driver::Press(Command& command) { PressAt(Screen::TouchPoint(command.Next("a target"))); }

void Driver::Move(Command& command) {
    const Vec2 point = Screen::Centre(command.Next("a target"));
    SlideTo(point, command.AtEnd() ? UsualDragSeconds : command.Number("seconds"));
}

void Driver::Release(Command&) { Lift(); }

void Driver::Drag(Command& command) {
    Press(command);
    Move(command);
    Step();
    Lift();
}

// The world has edges, so the target may come to rest short of the middle; but a world that a window covers, which
// does not move at all, fails.
void Driver::Pan(Command& command) {
    const Word target = command.Next("a target");
    const Vec2 middle = Device::ScreenSize() / 2.0f;
    for (int drag = 0; drag < MostPanDrags; ++drag) {
        const Vec2 before = Screen::Origin(target);
        const Vec2 way = middle - before;
        if (glm::length(way) < PanTolerance) return;
        const Ref<Widget> taker = TouchRouter::HitTest(middle);
        PressAt(middle);
        SlideTo(middle + glm::clamp(way, -PanReach, PanReach), 0.2);
        Lift();
        if (drag == 0 && taker && !taker->Backdrop && glm::distance(before, Screen::Origin(target)) < 1) {
            throw Failure(Format("the world does not move: {} takes the finger", taker->Object().Path()));
        }
    }
    Screen::Centre(target);
}

void Driver::Rub(Command& command) {
    const Word target = command.Next("a target");
    const double seconds = command.Number("seconds");
    // A finger that is down already holds something, such as the soap, and keeps it.
    const bool holding = m_fingers.contains(Finger);
    const Vec2 centre = holding ? Screen::Centre(target) : Screen::TouchPoint(target);
    holding ? SlideTo(centre, RubStrokeSeconds) : PressAt(centre);
    for (int stroke = 0; stroke * RubStrokeSeconds < seconds; ++stroke) {
        SlideTo(centre + Vec2(stroke % 2 ? -RubReach : RubReach, 0), RubStrokeSeconds);
    }
    if (!holding) Lift();
}

// The wheel turns where the mouse is, which a finger that is down holds elsewhere: the game would scroll under it.
void Driver::Scroll(Command& command) {
    if (!m_fingers.empty()) throw Failure("a finger is down: the wheel would turn under it");
    const Vec2 point = Screen::TouchPoint(command.Next("a target"));
    const int notches = command.Integer("notches");
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        Input::TurnWheel(point, notches > 0 ? 1 : -1);
        Step();
    }
    Step();
}

// Each target with a finger of its own, all in one frame, until `release`.
void Driver::Hold(Command& command) {
    if (!m_fingers.empty()) throw Failure("a finger is down already");
    std::vector<Vec2> points{Screen::TouchPoint(command.Next("a target"))};
    while (!command.AtEnd()) points.push_back(Screen::TouchPoint(command.Next("a target")));
    for (int finger = 0; finger < std::ssize(points); ++finger) {
        m_fingers[finger] = points[finger];
        Input::PressFinger(finger, points[finger]);
    }
    StepForATouch();
}

// The same distance each frame, so the finger keeps its speed to the end.
void Driver::Swipe(Command& command) {
    if (m_fingers.contains(Finger)) throw Failure("the finger is down already");
    const Vec2 from = Screen::TouchPoint(command.Next("a target"));
    const Vec2 to = Screen::Centre(command.Next("a target"));
    const double speed = command.Number("a speed");
    if (speed <= 0) throw Failure("the speed must be above 0");
    const float stride = static_cast<float>(speed * FrameSeconds());
    Vec2& finger = m_fingers[Finger] = from;
    Input::PressFinger(Finger, from);
    Step();
    while (finger != to) {
        finger = glm::distance(finger, to) <= stride ? to : finger + glm::normalize(to - finger) * stride;
        Input::MoveFinger(Finger, finger);
        Step();
    }
    Lift();
}

// Two fingers on either side of the target come further apart and turn anticlockwise about their middle.
void Driver::PinchCommand(Command& command) {
    if (!m_fingers.empty()) throw Failure("a finger is down already");
    const Vec2 middle = Screen::TouchPoint(command.Next("a target"));
    const auto spread = static_cast<float>(command.Number("a spread"));
    const auto turn = static_cast<float>(command.AtEnd() ? 0 : command.Number("an angle"));
    const double seconds = command.AtEnd() ? UsualDragSeconds : command.Number("seconds");
    if (2 * PinchReach + spread <= 0) throw Failure("the fingers would cross");
    // From the middle to the second finger.
    const auto reach = [&](float progress) {
        const float angle = glm::radians(turn * progress);
        return (PinchReach + spread / 2 * progress) * Vec2(std::cos(angle), std::sin(angle));
    };
    const auto place = [&](float progress) {
        m_fingers[Finger] = middle - reach(progress);
        m_fingers[Finger + 1] = middle + reach(progress);
    };
    place(0);
    for (const auto& [finger, point] : m_fingers) Input::PressFinger(finger, point);
    Step();
    const long frames = std::max(1L, std::lround(seconds / FrameSeconds()));
    for (long frame = 1; frame <= frames; ++frame) {
        place(static_cast<float>(frame) / frames);
        for (const auto& [finger, point] : m_fingers) Input::MoveFinger(finger, point);
        Step();
    }
    Lift();
}

void Driver::Type(Command& command) {
    if (!Input::WantsText()) throw Failure("no text field has the focus");
    if (command.Accept("enter")) {
        Input::PressKey(Key::Enter);
    } else if (command.Accept("backspace")) {
        for (int count = command.AtEnd() ? 1 : command.Integer("a count"); count > 0; --count) {
            Input::PressKey(Key::Backspace);
        }
    } else {
        Input::TypeText(command.Next("a text").Text);
    }
    Step();
    Step();
}

void Driver::Back(Command&) {
    Input::PressKey(Key::Back);
    Step();
    Step();
}

// What a `whenever` waits for is dealt with between the touches too.
void Driver::Monkey(Command& command) {
    if (!command.Accept("until")) {
        for (int left = command.Integer("a count"); left > 0; --left) {
            TouchAtRandom(command);
            DealWithInterruptions();
        }
        return;
    }
    const Condition condition = ReadCondition(command);
    for (int touches = 0; !condition().Holds; ++touches) {
        if (touches == MostSearchTouches) throw Failure(Format("not within {} touches", touches));
        TouchAtRandom(command);
        DealWithInterruptions();
    }
}

// Lets one script try several runs of chance from the same place, such as random touches from the end of a week.
void Driver::SeedCommand(Command& command) {
    const auto seed = static_cast<std::uint64_t>(command.Integer("a seed"));
    m_chance.seed(seed);
    Random::Seed(seed);
}

void Driver::TouchAtRandom(Command& command) {
    const auto below = [this](std::size_t limit) { return m_chance() % limit; };
    const auto anywhere = [&] { return Vec2{below(Device::ScreenWidth), below(Device::ScreenHeight)}; };
    const std::size_t roll = below(100);
    const std::optional<Vec2> spot = roll < 5 ? std::nullopt : Screen::AnyTouchable(m_chance);
    PressAt(spot ? *spot : anywhere());
    if (roll >= 85) SlideTo(anywhere(), 0.3);
    Lift();

    const std::size_t pause = below(100);
    if (pause < 3) Back(command);
    if (pause >= 50 && pause < 55) FollowTutorialFinger();
    if (pause >= 60) Wait(pause >= 95 ? 3 : 0.3);
    Device::QuitRequested = false;
}

}  // namespace tuvo::driver

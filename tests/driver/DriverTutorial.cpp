/*
 * Plays the guide as the overlay shows it: Obey runs frames until the guide reaches the wanted
 * step, and between them FollowTutorialFinger drags or taps where the guide's finger points. The
 * step is read anew after each frame, since a frame may end it.
 */
#include "driver/Driver.h"
#include "engine/widgets/WidgetRoot.h"
#include "progression/guide/GuideManager.h"
#include "progression/guide/GuideWindow.h"

namespace tuvo::driver {
namespace {

constexpr double LongestStepSeconds = 40;
// As a child would, it looks before it touches; windows have sprung open by then.
constexpr double LookSeconds = 0.6;

// The units count from the middle of the screen: 0 gives 0.5, the middle of the device, and half
// of the root's size gives 1, the far edge.
Vec2 OnScreen(Vec2 units) { return (units / WidgetRoot::ScreenSize() + 0.5f) * Device::ScreenSize(); }

int RunningStep() {
    const GuideSeq* step = GuideManager::Instance().CurStep();
    return step ? step->Id : 0;
}

}  // namespace

void Driver::Obey(Command& command) {
    const int goal = command.AtEnd() ? 0 : command.Integer("a step");
    while (RunningStep() != goal) {
        const int step = RunningStep();
        if (step == 0) throw Failure("no guide is running");
        const double begun = Clock::RealTime();
        double looked = begun;
        while (RunningStep() == step) {
            if (Clock::RealTime() - begun > LongestStepSeconds) throw Failure(Format("stuck in step {}", step));
            Step();
            // The wait starts again after each touch, so a step that one touch does not end gets
            // another 0.6 seconds later.
            if (RunningStep() != step || Clock::RealTime() - looked < LookSeconds) continue;
            FollowTutorialFinger();
            looked = Clock::RealTime();
        }
    }
}

void Driver::FollowTutorialFinger() {
    if (RunningStep() == 0) return;
    const SceneObject& overlay = Scenes::FindFirst<GuideWindow>()->Object();
    if (const auto drag = overlay.FindDescendant("MoveFingers")->Get<TweenPosition>(); drag->Object().ActiveInScene()) {
        PressAt(OnScreen(Vec2(drag->From)));
        SlideTo(OnScreen(Vec2(drag->To)), drag->Duration);
        Lift();
    } else if (overlay.FindDescendant("ClickFingers")->ActiveInScene()) {
        PressAt(OnScreen(overlay.GetInChildren<Spotlight>(Hidden::Include)->Center()));
        Lift();
    }
}

}  // namespace tuvo::driver

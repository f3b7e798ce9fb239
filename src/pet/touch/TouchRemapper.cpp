#include "pet/touch/TouchRemapper.h"

#include "core/Main.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "pet/touch/SceneTouchController.h"

namespace tuvo {
namespace {

int FingerSlot(const RoutedTouch& touch) { return std::min(std::abs(touch.Id), TouchRemapper::MaxNumOfFingers - 1); }

}  // namespace

REGISTER_BEHAVIOUR(TouchRemapper);

std::string TouchRemapper::TouchData::ToString() const {
    constexpr const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return Format("[TouchWrapper: DeltaTime=0, Priority={}, FingerId={}, Phase={}, Position={}]", ScenePriority,
                  FingerId, phases[static_cast<int>(Phase)], ToText(Position));
}

void TouchRemapper::OnPress(bool pressed) {
    const RoutedTouch* touch = TouchRouter::Current();
    // A finger cut short, such as one that a window came over, ends the scene's gesture with nothing done.
    Record(pressed ? TouchPhase::Began : touch && touch->Canceled ? TouchPhase::Canceled : TouchPhase::Ended);
}

void TouchRemapper::OnDrag(Vec2) { Record(TouchPhase::Moved); }

void TouchRemapper::Record(TouchPhase phase) {
    const RoutedTouch* touch = TouchRouter::Current();
    if (!touch) return;
    const TouchData record{Vec3(touch->Position, 0), FingerSlot(*touch), phase};
    std::optional<TouchData>& held = PressedFingers[record.FingerId];
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        // However busy the frame, a release gets through: without it the finger would stay down for good.
        held.reset();
    } else if (std::ssize(Touches) < MaxNumOfFingers && (phase == TouchPhase::Began || held)) {
        held = record;
    } else {
        return;
    }
    Touches.push_back(record);
}

void TouchRemapper::Tick() {
    SceneTouchController& scene = *Main::Instance->SceneTouchController;
    auto resting = PressedFingers;
    for (const TouchData& touch : std::exchange(Touches, {})) {
        resting[touch.FingerId].reset();
        scene.HandleTouch(touch);
    }
    for (const std::optional<TouchData>& finger : resting) {
        if (finger) scene.HandleTouch({finger->Position, finger->FingerId, TouchPhase::Stationary});
    }
}

}  // namespace tuvo

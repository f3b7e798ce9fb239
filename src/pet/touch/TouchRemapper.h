#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/touch/TouchBehaviour.h"
#include "framework/Prelude.h"

namespace tuvo {

// Sits on the full-screen touch catcher and hands the touches that no other widget took to the scene, once a frame,
// with a stationary record for each finger that only rests. A finger that a window came over comes last as cancelled.
class TouchRemapper : public TouchBehaviour {
public:
    static constexpr int ScenePriority = 1000;
    static constexpr int MaxNumOfFingers = 10;

    struct TouchData {
        Vec3 Position{0};  // screen pixels from the bottom left; z is 0
        int FingerId = 0;
        TouchPhase Phase = TouchPhase::Began;

        std::string ToString() const;
    };

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 pixels) override;

private:
    void Tick() override;

    void Record(TouchPhase phase);

    std::vector<TouchData> Touches;
    std::array<std::optional<TouchData>, MaxNumOfFingers> PressedFingers;
};

using TouchData = TouchRemapper::TouchData;

}  // namespace tuvo

#pragma once

#include "engine/widgets/Widget.h"

namespace tuvo {

// Darkens the screen but for a circle.
class Spotlight : public Widget {
public:
    // In the widget's own space.
    Vec2 Circle{0};
    float Radius = 0;

    void Paint(Painter& painter) const override;
};

}  // namespace tuvo

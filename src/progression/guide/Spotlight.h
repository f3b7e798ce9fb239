#pragma once

#include "engine/render/Material.h"
#include "engine/widgets/Widget.h"

namespace tuvo {

// Darkens the screen but for a circle. Its material places the circle in parts of the screen, from the lower left
// corner: "_CircleX" and "_CircleY" its centre, "_Radius" its radius in parts of the height.
class Spotlight : public Widget {
public:
    const std::shared_ptr<Material> SharedMaterial = std::make_shared<Material>();

    // In the widget's own space.
    Vec2 Center() const;
    float Radius() const;

    void Paint(Painter& painter) const override;
};

}  // namespace tuvo

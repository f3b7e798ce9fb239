#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

// A collider as it stands in the world: a ball, or a box that may be turned. Flat shapes lie in the interface plane
// at z = 0 and meet only each other.
struct Volume {
    Vec3 Center{0};
    Vec3 Axes[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // a box's, of length 1
    Vec3 Half{0};                                   // a box's half size along its axes
    float Radius = -1;                              // a ball's; below 0 for a box
    bool Flat = false;

    bool IsBall() const { return Radius >= 0; }
    Volume Moved(Vec3 offset) const;
    // The least way through it, which a sweep must not step over.
    float Thickness() const;
    // Half the size of the box, along the world's axes, that holds it.
    Vec3 Reach() const;
};

// How far `a` reaches into `b`, and the way to push it out. Shapes that only touch overlap by 0.
struct Overlap {
    Vec3 Normal{0, 1, 0};
    float Depth = 0;
};

std::optional<Overlap> Overlapping(const Volume& a, const Volume& b);

}  // namespace engine

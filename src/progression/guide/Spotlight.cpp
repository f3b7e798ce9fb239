#include "progression/guide/Spotlight.h"

#include "engine/widgets/Painter.h"

namespace tuvo {
namespace {

constexpr float SoftEdge = 14;

}  // namespace

REGISTER_BEHAVIOUR(Spotlight);

void Spotlight::Paint(Painter& painter) const {
    const Rect circle{Circle.x - Radius, Circle.y - Radius, 2 * Radius, 2 * Radius};
    painter.Surround(circle, Radius, Radius > 0 ? SoftEdge : 0, Tint);
}

}  // namespace tuvo

/*
 * Paints the darkness around a circle, after turning the material's parts of the screen back into
 * interface units.
 */
#include "progression/guide/Spotlight.h"

#include "engine/widgets/Painter.h"
#include "engine/widgets/WidgetRoot.h"

namespace tuvo {
namespace {

constexpr float SoftEdge = 14;

}  // namespace

REGISTER_BEHAVIOUR(Spotlight);

Vec2 Spotlight::Center() const {
    // On a screen 1000 units wide, 0.75 lies 250 units right of the middle, which is also where an
    // unset centre falls.
    const Vec2 parts(SharedMaterial->GetFloat("_CircleX", 0.5f), SharedMaterial->GetFloat("_CircleY", 0.5f));
    return (parts - 0.5f) * WidgetRoot::ScreenSize();
}

float Spotlight::Radius() const { return SharedMaterial->GetFloat("_Radius") * WidgetRoot::ScreenSize().y; }

void Spotlight::Paint(Painter& painter) const {
    const Vec2 center = Center();
    const float radius = Radius();
    const Rect circle{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    painter.Surround(circle, radius, radius > 0 ? SoftEdge : 0, Tint);
}

}  // namespace tuvo

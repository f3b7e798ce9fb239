/*
 * Turns a tree of widgets into a flat list, parents before children, with order, alpha, greying,
 * clip and scaling worked out for each. The walk hands results down by value, so one branch does
 * not change what its siblings take over. All branches append to the same list, because the index
 * in it decides the drawing place.
 */
#include "engine/widgets/WidgetTree.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/widgets/Panel.h"

namespace engine {
namespace {

// Within one depth the tree's order decides. Widgets take the even places, and their models the odd ones.
constexpr int PlacesPerDepth = 1 << 16;

// Depth 1 and index 3 give 65536 + 6 = 65542. Indices from 32768 on would run into the places of
// the next depth.
int PlaceOf(int depth, std::size_t index) { return depth * PlacesPerDepth + 2 * static_cast<int>(index); }

PlacedWidget Place(Widget& widget, const PlacedWidget& outer, std::size_t index) {
    const SceneObject& object = widget.Object();
    PlacedWidget placed = outer;
    placed.Target = &widget;
    placed.OuterAlpha = outer.Alpha();
    placed.Greyed |= widget.Greyed;
    if (widget.VisualScale != 1) {
        // Scaling about the centre leaves the widget's middle where it was.
        const Vec3 center = object.ToWorld(Vec3(widget.LocalRect().Center(), 0));
        placed.Visual =
            glm::translate(glm::scale(glm::translate(outer.Visual, center), Vec3(widget.VisualScale)), -center);
    }
    if (const auto* panel = dynamic_cast<const Panel*>(&widget)) {
        placed.Order.Sorting += panel->SortingOrder;
        placed.Order.Panel += panel->Depth;
        if (panel->Clip) {
            const Mat4 toWorld = placed.Visual * object.WorldMatrix();
            const Rect clip = MapRect(panel->LocalRect(), [&](Vec3 point) { return toWorld * Vec4(point, 1); });
            placed.Clip = outer.Clip ? Intersection(*outer.Clip, clip) : clip;
        }
    } else {
        placed.Depth += widget.Depth;
    }
    placed.Order.Depth = PlaceOf(placed.Depth, index);
    return placed;
}

void Collect(const SceneObject& object, PlacedWidget outer, std::vector<PlacedWidget>& all) {
    const std::size_t first = all.size();
    for (const auto& behaviour : object.Behaviours()) {
        auto* widget = dynamic_cast<Widget*>(behaviour.get());
        if (widget && widget->IsActive()) outer = all.emplace_back(Place(*widget, outer, all.size()));
    }
    const std::size_t end = all.size();
    for (const auto& child : object.OwnedChildren()) {
        if (child->ActiveInScene()) Collect(*child, outer, all);
    }
    // Has to wait for the children: with six widgets listed by then, all at depth 0, the place is
    // 2 * 6 - 1 = 11, over the last one's 10 and under the next one's 12.
    for (std::size_t i = first; i < end; ++i) {
        all[i].OrderAbove = {all[i].Order.Sorting, all[i].Order.Panel, PlaceOf(all[i].Depth, all.size()) - 1};
    }
}

Rect Between(Vec2 low, Vec2 high) {
    // Rectangles that do not meet get a size of zero, not a negative one.
    return {low.x, low.y, std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)};
}

}  // namespace

std::vector<PlacedWidget> FlattenWidgets(const Widget& top) {
    std::vector<PlacedWidget> all;
    Collect(top.Object(), {}, all);
    return all;
}

Rect Intersection(Rect a, Rect b) { return Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())); }
Rect Union(Rect a, Rect b) { return Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max())); }

}  // namespace engine

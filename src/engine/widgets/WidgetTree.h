#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

// A widget with all that it takes over from those above it.
struct PlacedWidget {
    Widget* Target = nullptr;
    DrawOrder Order{0, 0, 0};
    int Depth = 0;
    DrawOrder OrderAbove;  // just over it and the widgets below it
    float OuterAlpha = 1;  // without its own
    bool Greyed = false;
    std::optional<Rect> Clip;  // in world x and y; a panel's own included
    Mat4 Visual{1};            // applied after the world matrix

    float Alpha() const { return Target ? OuterAlpha * Target->Alpha() : 1; }
};

// The active widgets at and below `top`, in the order of the tree.
std::vector<PlacedWidget> FlattenWidgets(const Widget& top);

Rect Intersection(Rect a, Rect b);
Rect Union(Rect a, Rect b);

// The upright rectangle around the four corners of `rect` as `map` moves them.
template <class Map>
Rect MapRect(Rect rect, Map map) {
    Vec2 low = Vec2(map(Vec3(rect.Min(), 0)));
    Vec2 high = low;
    for (const Vec2& corner : {rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
        const Vec2 mapped = Vec2(map(Vec3(corner, 0)));
        low = glm::min(low, mapped);
        high = glm::max(high, mapped);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine

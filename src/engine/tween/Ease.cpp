/*
 * Turns linear progress into eased progress, by formula or along a list of points. Eased finds an
 * "In" curve in a table and derives the other two forms from it, while CurveAt interpolates
 * between points. Neither keeps any state.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Four parabolas of equal steepness that meet at height 1. At t = 2 / 2.75 the second gives 0.25 +
// 0.75 and the third 0.0625 + 0.9375.
float BounceOut(float t) {
    constexpr float Gravity = 7.5625f;
    const auto arc = [&](float centre, float top) { return Gravity * (t - centre) * (t - centre) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

// The "In" form of each family, in the order of the enum; the other two forms mirror it.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // Linear must leave here, as its index below would be -1. The ends return exactly 0 and 1,
    // which the elastic formula only comes near.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // InOutQuad is 6 in the enum, so its index is 5: family 5 / 3 = 1, form 5 % 3 = 2.
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float CurveAt(const std::vector<Vec2>& curve, float t) {
    if (curve.empty()) return t;
    // Needs the points in order of time. As the found point is strictly later than t, the two
    // times around t differ, even where two points share a time to make a jump.
    const auto after = std::ranges::find_if(curve, [&](Vec2 point) { return point.x > t; });
    if (after == curve.begin()) return curve.front().y;
    if (after == curve.end()) return curve.back().y;
    return Lerp(after[-1].y, after->y, InverseLerp(after[-1].x, after->x, t));
}

}  // namespace engine

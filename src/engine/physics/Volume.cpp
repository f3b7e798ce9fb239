/*
 * Finds whether two volumes overlap, how deeply, and which way leads out. Overlapping picks a test
 * by shape: ball with ball, ball with box, or box with box. The normal it returns has length 1 and
 * points out of `b` towards `a`, and volumes that are apart give nothing. Both volumes should be
 * flat or neither, since the box tests read the flag of only one.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Compared with a squared length, so it rules out axes shorter than about a millionth.
constexpr float Tiny = 1e-12f;

std::optional<Overlap> Balls(const Volume& a, const Volume& b) {
    const Vec3 apart = a.Center - b.Center;
    const float reach = a.Radius + b.Radius;
    const float squared = glm::dot(apart, apart);
    if (squared > reach * reach) return std::nullopt;
    const float distance = std::sqrt(squared);
    // Balls with the same centre have no direction between them, so up is chosen instead of
    // dividing by zero. Radii 1 and 2 with centres 2 apart give a depth of 1.
    return Overlap{distance > 0 ? apart / distance : Vec3(0, 1, 0), reach - distance};
}

// Works in the box's own axes, and its normal points from the box to the ball.
std::optional<Overlap> BallInBox(const Volume& ball, const Volume& box) {
    Vec3 local;
    for (int axis = 0; axis < 3; ++axis) local[axis] = glm::dot(ball.Center - box.Center, box.Axes[axis]);
    const Vec3 nearest = glm::clamp(local, -box.Half, box.Half);
    // Clamping leaves a coordinate within the box exactly as it was, so any difference means the
    // centre is outside.
    if (nearest != local) {
        const Vec3 out = local - nearest;
        const float distance = glm::length(out);
        if (distance > ball.Radius) return std::nullopt;
        Vec3 normal(0);
        for (int axis = 0; axis < 3; ++axis) normal += box.Axes[axis] * (out[axis] / distance);
        return Overlap{normal, ball.Radius - distance};
    }
    // The centre is inside: out through the nearest face.
    int face = 0;
    // A flat box has no way out along z. With half sizes 2 and 1 and a centre at (1.5, 0), the x
    // face is 0.5 away and the y face 1, so x wins and the depth is the radius plus 0.5.
    for (int axis = 1; axis < (box.Flat ? 2 : 3); ++axis) {
        if (box.Half[axis] - std::abs(local[axis]) < box.Half[face] - std::abs(local[face])) face = axis;
    }
    const float side = local[face] < 0 ? -1.f : 1.f;
    return Overlap{box.Axes[face] * side, ball.Radius + box.Half[face] - std::abs(local[face])};
}

// Half the length of the box's shadow on an axis, which must have length 1.
float Extent(const Volume& box, Vec3 axis) {
    float extent = 0;
    for (int own = 0; own < 3; ++own) extent += box.Half[own] * std::abs(glm::dot(box.Axes[own], axis));
    return extent;
}

// Two boxes are apart when some face or pair of edges separates them.
std::optional<Overlap> Boxes(const Volume& a, const Volume& b) {
    const Vec3 apart = a.Center - b.Center;
    std::optional<Overlap> least;
    // Returns false once the axis separates the boxes, and otherwise keeps the shallowest overlap
    // so far.
    const auto test = [&](Vec3 axis, float preference) {
        const float length = glm::length(axis);
        // Parallel edges have a cross product near 0, which gives no direction to test and so
        // separates nothing.
        if (length * length < Tiny) return true;
        axis /= length;
        const float along = glm::dot(apart, axis);
        const float depth = Extent(a, axis) + Extent(b, axis) - std::abs(along);
        if (depth < 0) return false;
        // Only the comparison is weighted; the true depth is stored. At 1.05, an edge depth of
        // 0.97 counts as about 1.02 and loses to a face at 1.
        if (!least || depth * preference < least->Depth) least = Overlap{along < 0 ? -axis : axis, depth};
        return true;
    };
    const int axes = a.Flat ? 2 : 3;
    for (int axis = 0; axis < axes; ++axis) {
        if (!test(a.Axes[axis], 1) || !test(b.Axes[axis], 1)) return std::nullopt;
    }
    if (a.Flat) return least;  // in the plane the sides alone decide
    // Edge pairs win only by a margin, since a face is the steadier way out.
    for (const Vec3& ours : a.Axes) {
        for (const Vec3& theirs : b.Axes) {
            if (!test(glm::cross(ours, theirs), 1.05f)) return std::nullopt;
        }
    }
    return least;
}

}  // namespace

Volume Volume::Moved(Vec3 offset) const {
    Volume moved = *this;
    moved.Center += offset;
    return moved;
}

// For a flat box z is left out, or a half size of 0 there would make it 0 thick.
float Volume::Thickness() const {
    if (IsBall()) return 2 * Radius;
    return 2 * (Flat ? std::min(Half.x, Half.y) : std::min({Half.x, Half.y, Half.z}));
}

Vec3 Volume::Reach() const {
    if (IsBall()) return Vec3(Radius);
    Vec3 reach(0);
    // Absolute values add up whichever way an axis points: a square of half size 1 turned by 45
    // degrees reaches about 1.41.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Axes[axis]) * Half[axis];
    return reach;
}

std::optional<Overlap> Overlapping(const Volume& a, const Volume& b) {
    if (a.IsBall() && b.IsBall()) return Balls(a, b);
    if (a.IsBall()) return BallInBox(a, b);
    if (b.IsBall()) {
        std::optional<Overlap> overlap = BallInBox(b, a);
        // The ball is `b` here, so the normal is turned round to point towards `a`.
        if (overlap) overlap->Normal = -overlap->Normal;
        return overlap;
    }
    return Boxes(a, b);
}

}  // namespace engine

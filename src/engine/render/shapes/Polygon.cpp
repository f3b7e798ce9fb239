/*
 * Makes and prepares flat outlines: stock forms, corner cutting, a common direction, a point test,
 * triangles, and rim points with normals. Outward normals and ear clipping both count on an
 * anticlockwise outline, so one of unknown direction has to go through `Anticlockwise` before
 * `Rim` or `Triangulate`. Smoothing belongs before triangulation, whose indices refer to the
 * points it was given.
 */
#include "engine/render/shapes/Polygon.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::Polygon {
namespace {

constexpr float GentleBend = 0.82f;  // the cosine of the sharpest corner that is shaded as a curve

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Unit(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }
Vec2 Outward(Vec2 along) { return Unit({along.y, -along.x}); }

Points Star(int tips, float inner) {
    Points points;
    for (int i = 0; i < 2 * tips; ++i) {
        const float angle = Pi / 2 + i * Pi / tips;
        points.push_back(Vec2(std::cos(angle), std::sin(angle)) * (i % 2 ? inner : 0.5f));
    }
    return points;
}

// Completes a right half that runs from bottom to top.
Points Symmetric(const Points& half) {
    // Open smoothing keeps both ends on the axis, and the mirrored half leaves them out, or they
    // would stand twice. The 4 points of a drop become 10, and 18 in all.
    Points points = Smoothed(half, false, 2);
    for (int i = static_cast<int>(points.size()) - 2; i > 0; --i) points.emplace_back(-points[i].x, points[i].y);
    return points;
}

// The outer arc runs from 60 to 300 degrees, the inner one back from 252 to 108, stopping short of
// the tips.
Points Moon() {
    Points points;
    for (int i = 0; i <= 14; ++i) {
        const float angle = (60 + i * 240 / 14.0f) * DegToRad;
        points.push_back(Vec2(std::cos(angle), std::sin(angle)) * 0.5f);
    }
    for (int i = 1; i < 10; ++i) {
        const float angle = (270 - i * 18) * DegToRad;
        points.emplace_back(0.25f + std::cos(angle) * 0.42f, std::sin(angle) * 0.41f);
    }
    return points;
}

bool IsEar(const Points& polygon, const std::vector<int>& left, const std::array<int, 3>& corner) {
    const Vec2 a = polygon[corner[0]], b = polygon[corner[1]], c = polygon[corner[2]];
    // A corner that bends inwards is no ear; a straight one may be.
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(left, [&](int index) {
        const Vec2 p = polygon[index];
        // Without this the triangle's own corners, which are in `left` too, would block every ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Points Named(std::string_view form) {
    if (form == "star") return Star(5, 0.25f);
    if (form == "sparkle") return Star(4, 0.13f);
    if (form == "triangle") return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
    if (form == "heart") return Symmetric({{0, -0.5f}, {0.52f, -0.05f}, {0.5f, 0.48f}, {0.1f, 0.5f}, {0, 0.24f}});
    if (form == "drop") return Symmetric({{0, -0.5f}, {0.3f, -0.5f}, {0.46f, -0.1f}, {0, 0.5f}});
    if (form == "leaf") return Symmetric({{0, -0.5f}, {0.55f, -0.3f}, {0.45f, 0.2f}, {0, 0.5f}});
    if (form == "moon") return Moon();
    return {};
}

// Cuts corners: each round replaces an edge from 0 to 8 by points at 2 and 6, so a closed square
// grows to 8 points, then 16. An open line keeps its two ends.
Points Smoothed(Points points, bool closed, int rounds) {
    for (; rounds > 0 && points.size() > 2; --rounds) {
        Points cut;
        const std::size_t edges = closed ? points.size() : points.size() - 1;
        for (std::size_t i = 0; i < edges; ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % points.size()];
            cut.push_back(!closed && i == 0 ? a : Lerp(a, b, 0.25f));
            cut.push_back(!closed && i + 1 == edges ? b : Lerp(a, b, 0.75f));
        }
        points = std::move(cut);
    }
    return points;
}

Points Anticlockwise(Points points) {
    float area = 0;
    // The sum is twice the signed area, below zero for a clockwise outline.
    for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

bool Contains(const Points& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // Skips level edges too, so the division below never has a zero divisor.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        inside ^= point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
    }
    return inside;
}

std::vector<std::array<int, 3>> Triangulate(const Points& polygon) {
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // Each pass takes away one corner, so n points give n - 2 triangles, and fewer than 3 give
    // none.
    while (left.size() >= 3) {
        const auto corner = [&](std::size_t i) -> std::array<int, 3> {
            return {left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        };
        // An outline that crosses itself may have no ear; its last corner goes then.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(polygon, left, corner(ear))) ++ear;
        triangles.push_back(corner(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

std::vector<RimPoint> Rim(const Points& points, bool closed, float round, int steps) {
    std::vector<RimPoint> rim;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 point = points[i];
        Vec2 before = point - points[(i + count - 1) % count], after = points[(i + 1) % count] - point;
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;
        const Vec2 first = Outward(before), second = Outward(after), between = Unit(first + second);
        // Turns of up to about 35 degrees share one point: a regular outline of 12 sides turns by
        // 30 and is shaded round, one of 10 turns by 36 and keeps its corners.
        if (glm::dot(first, second) > GentleBend) {
            rim.push_back({point, between, between});
        } else if (steps == 0 || round <= 0) {
            rim.push_back({point, first, between});
            rim.push_back({point, second, between});
        } else {
            // Less than half of each edge, so neighbouring curves never meet: a round of 0.2
            // beside an edge of 0.3 shrinks to 0.147.
            const float reach = std::min({round, glm::length(before) * 0.49f, glm::length(after) * 0.49f});
            const Vec2 from = point - Unit(before) * reach, to = point + Unit(after) * reach;
            for (int step = 0; step <= steps; ++step) {
                const float t = float(step) / steps;
                const Vec2 normal = Unit(Lerp(first, second, t));
                // The position follows a quadratic Bezier curve with the corner as its control
                // point.
                rim.push_back({Lerp(Lerp(from, point, t), Lerp(point, to, t), t), normal, Unit(normal + between)});
            }
        }
    }
    return rim;
}

}  // namespace engine::Polygon

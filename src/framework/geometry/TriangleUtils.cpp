/*
 * Converts between positions and barycentric weights, finds nearest points and tests triangles
 * against each other. The 3D test first rejects triangles that lie wholly on one side of the
 * other's plane, then compares the stretches both cover on the line where the planes meet.
 * Triangles in a common plane are flattened to 2D and tested by edges and containment instead.
 * Nothing is kept between calls.
 */
#include "framework/geometry/TriangleUtils.h"

#include "framework/geometry/GeometryUtils.h"

namespace tuvo::TriangleUtils {
namespace {

using Triangle = std::array<Vec3, 3>;
using FlatTriangle = std::array<Vec2, 3>;

// Not normalised: its length is twice the triangle's area. The later steps need only signs and
// ratios of distances, so the scale does no harm.
Vec3 Normal(const Triangle& t) { return glm::cross(t[1] - t[0], t[2] - t[0]); }

// The signed distances, scaled by the normal's length, of the corners of `t` from a plane.
Vec3 Distances(const Triangle& t, Vec3 normal, Vec3 onPlane) {
    return Vec3(glm::dot(normal, t[0]), glm::dot(normal, t[1]), glm::dot(normal, t[2])) - glm::dot(normal, onPlane);
}

// The comparisons are strict, so a corner lying exactly on the plane gives a zero product and
// keeps the pair in the running.
bool AllOnOneSide(Vec3 d) { return d[0] * d[1] > 0 && d[0] * d[2] > 0; }

// Where a triangle meets the line common to both planes: from A + B / X0 to A + C / X1, kept undivided.
struct Interval {
    float A, B, C, X0, X1;

    // Multiplies both ends by X0 * X1 of this interval and of the other. The two intervals thus
    // share one factor and can be compared without a division. The ends are sorted because either
    // may come out smaller.
    std::pair<float, float> Scaled(const Interval& other) const {
        const float otherScale = other.X0 * other.X1;
        const float base = A * (X0 * X1 * otherScale);
        return std::minmax({base + B * X1 * otherScale, base + C * X0 * otherScale});
    }
};

// Nothing when the triangle lies in the other's plane.
std::optional<Interval> ComputeTriangleIntervals(const Triangle& t, int axis, Vec3 d) {
    // Corner `alone` is joined to i and j by the two edges that meet the plane. If it sits at 0
    // with distance 2, and i at 4 with distance -2, then B = 8 and X0 = 4, so that edge crosses at
    // 0 + 8 / 4 = 2.
    const auto from = [&](int alone, int i, int j) {
        const float a = t[alone][axis];
        return Interval{a, (t[i][axis] - a) * d[alone], (t[j][axis] - a) * d[alone], d[alone] - d[i], d[alone] - d[j]};
    };
    // Two corners with distances of the same sign leave the third alone: (1, 2, -3) picks corner
    // 2. The later cases handle zeros by choosing a corner whose own distance is not zero, which
    // keeps X0 and X1 from vanishing.
    if (d[0] * d[1] > 0) return from(2, 0, 1);
    if (d[0] * d[2] > 0) return from(1, 0, 2);
    if (d[1] * d[2] > 0 || d[0] != 0) return from(0, 1, 2);
    if (d[1] != 0) return from(1, 0, 2);
    if (d[2] != 0) return from(2, 0, 1);
    return std::nullopt;
}

bool EdgeEdgeTest(Vec2 v0, Vec2 v1, Vec2 u0, Vec2 u1) {
    const Vec2 a = v1 - v0;
    const Vec2 b = u0 - u1;
    const Vec2 c = v0 - u0;
    const float f = a.y * b.x - a.x * b.y;
    // Checks 0 <= x / f <= 1 without dividing, so touching ends count. Parallel edges have f = 0
    // and never match.
    const auto within = [f](float x) { return (f > 0 && 0 <= x && x <= f) || (f < 0 && f <= x && x <= 0); };
    return within(b.y * c.x - b.x * c.y) && within(a.x * c.y - a.y * c.x);
}

template <class Test>
bool AnyEdgePair(const FlatTriangle& v, const FlatTriangle& u, Test test) {
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            if (test(v[i], v[(i + 1) % 3], u[j], u[(j + 1) % 3])) return true;
        }
    }
    return false;
}

bool PointInTriangle(Vec2 point, const FlatTriangle& t) {
    const auto side = [&](Vec2 p, Vec2 q) { return (q.y - p.y) * (point.x - p.x) - (q.x - p.x) * (point.y - p.y); };
    // Equal signs for all three edges mean inside, whichever way the corners wind. A point on an
    // edge yields a zero and does not count here.
    return AllOnOneSide({side(t[0], t[1]), side(t[1], t[2]), side(t[2], t[0])});
}

// Drops the axis along which the triangle is thinnest.
FlatTriangle Flatten(const Triangle& t, Vec3 normal) {
    const Vec3 n = glm::abs(normal);
    // The largest component of the normal marks the axis to drop, since the projection along it
    // keeps the most area. A normal of (0, 0, 5) drops z and keeps x and y.
    const int dropped = n.x > n.y ? (n.x > n.z ? 0 : 2) : (n.z > n.y ? 2 : 1);
    const auto flat = [dropped](Vec3 p) { return Vec2(p[dropped == 0 ? 1 : 0], p[dropped == 2 ? 1 : 2]); };
    return {flat(t[0]), flat(t[1]), flat(t[2])};
}

bool CoplanarTriangleTriangle(Vec3 normal, const Triangle& first, const Triangle& second) {
    // Both triangles are flattened with the same normal, so they land in the same 2D plane.
    const FlatTriangle v = Flatten(first, normal);
    const FlatTriangle u = Flatten(second, normal);
    // If no edges cross, one triangle can still contain the other whole, and then any one of its
    // corners shows it.
    return AnyEdgePair(v, u, EdgeEdgeTest) || PointInTriangle(v[0], u) || PointInTriangle(u[0], v);
}

// How far along the edge, from 0 to 1, the point nearest to p lies.
float AlongEdge(Vec3 from, Vec3 to, Vec3 p) {
    const float squared = glm::dot(to - from, to - from);
    // An edge of no length would divide by zero; its start is the nearest point.
    return squared > 0 ? std::clamp(glm::dot(p - from, to - from) / squared, 0.0f, 1.0f) : 0;
}

}  // namespace

// Solves the least-squares equations for the two edge weights, so a point off the plane gets the
// weights of its projection. For a = (0, 0, 0), b = (1, 0, 0), c = (0, 1, 0) and p = (0.25, 0.5,
// 0) it gives (0.5, 0.25), the weight of c first.
Vec2 GetBarycentricFromPosition(Vec3 a, Vec3 b, Vec3 c, Vec3 p) {
    const Vec3 ec = c - a, eb = b - a, ep = p - a;
    const float cc = glm::dot(ec, ec), cb = glm::dot(ec, eb), bb = glm::dot(eb, eb);
    const float cp = glm::dot(ec, ep), bp = glm::dot(eb, ep);
    return Vec2(bb * cp - cb * bp, cc * bp - cb * cp) / (cc * bb - cb * cb);
}

Vec3 GetPositionFromBarycentric(Vec3 a, Vec3 b, Vec3 c, Vec2 bc) { return a + bc.x * (b - a) + bc.y * (c - a); }

float GetTriangleArea(Vec3 a, Vec3 b, Vec3 c) {
    const float ab = glm::distance(a, b), bc = glm::distance(b, c), ca = glm::distance(c, a);
    const float s = (ab + bc + ca) / 2;
    // Heron's formula: sides 3, 4 and 5 give s = 6 and the root of 36, which is 6. Rounding can
    // push the product of a very thin triangle below zero, hence the clamp before the root.
    return std::sqrt(std::max(0.0f, s * (s - ab) * (s - bc) * (s - ca)));
}

// The distance from the plane is not looked at. A triangle without area makes the weights infinite
// or NaN, and the comparisons then fail.
bool IsPositionInTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 p, float epsilon) {
    const Vec2 uv = GetBarycentricFromPosition(a, b, c, p);
    return uv.x >= -epsilon && uv.y >= -epsilon && uv.x + uv.y <= 1 + epsilon;
}

Vec3 GetClosestPointOnTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 p, Vec2& bc) {
    if (IsPositionInTriangle(a, b, c, p, 0)) {
        const Vec2 uv = GetBarycentricFromPosition(a, b, c, p);
        // Swapped, because the two weight functions use opposite orders.
        bc = {uv.y, uv.x};
    } else {
        const float across = AlongEdge(b, c, p);
        const auto distance = [&](Vec2 w) { return glm::distance(GetPositionFromBarycentric(a, b, c, w), p); };
        // Outside the triangle the nearest point lies on an edge, so the best point of each edge
        // competes. On the edge from b to c, `across` is the weight of c and the rest belongs to
        // b.
        bc = std::ranges::min({Vec2(AlongEdge(a, b, p), 0), Vec2(0, AlongEdge(a, c, p)), Vec2(1 - across, across)}, {},
                              distance);
    }
    return GetPositionFromBarycentric(a, b, c, bc);
}

bool IntersectTriangleTriangle(Vec3 v0, Vec3 v1, Vec3 v2, Vec3 u0, Vec3 u1, Vec3 u2) {
    const Triangle v{v0, v1, v2}, u{u0, u1, u2};
    const Vec3 n1 = Normal(v), n2 = Normal(u);
    const Vec3 du = Distances(u, n1, v0), dv = Distances(v, n2, u0);
    if (AllOnOneSide(du) || AllOnOneSide(dv)) return false;

    const Vec3 line = glm::abs(glm::cross(n1, n2));
    // Projecting onto the axis where the common line extends furthest keeps the order of points
    // along it and saves computing true positions.
    const int axis = line.x >= line.y && line.x >= line.z ? 0 : (line.y >= line.z ? 1 : 2);
    const std::optional<Interval> ofV = ComputeTriangleIntervals(v, axis, dv);
    const std::optional<Interval> ofU = ComputeTriangleIntervals(u, axis, du);
    if (!ofV || !ofU) return CoplanarTriangleTriangle(n1, v, u);

    const auto [vFrom, vTo] = ofV->Scaled(*ofU);
    const auto [uFrom, uTo] = ofU->Scaled(*ofV);
    return vTo >= uFrom && uTo >= vFrom;
}

bool IntersectTriangleTriangleEdge2D(const std::array<Vec2, 3>& a, const std::array<Vec2, 3>& b, float epsilon) {
    // The epsilon shortens each edge at both ends, so with a positive value triangles that merely
    // share a corner do not count.
    return AnyEdgePair(a, b, [epsilon](Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
        Vec2 crossing;
        return GeometryUtils::IntersectLineLine2D(a0, a1, b0, b1, crossing, epsilon);
    });
}

}  // namespace tuvo::TriangleUtils

/*
 * Checks the geometry helpers on shapes whose answers can be worked out by hand, with weight on
 * borders and degenerate input. Functions that find a point hand it back through their last or
 * next to last argument, and the result tells whether there was one.
 */
#include <gmock/gmock.h>

#include "framework/geometry/GeometryUtils.h"
#include "framework/geometry/TriangleUtils.h"

namespace tuvo {
namespace {

using namespace GeometryUtils;
using namespace TriangleUtils;

MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 1e-4f; }

TEST(GeometryTest, SolidsIncludeTheirSurface) {
    // The last argument is half the box's size: y may go down to -2, and -2.1 is outside.
    EXPECT_TRUE(IsPointInBox({1, -2, 0}, {}, {1, 2, 3}));
    EXPECT_FALSE(IsPointInBox({1, -2.1f, 0}, {}, {1, 2, 3}));
    EXPECT_TRUE(IsPointInCapsule({5, 0, 0}, {}, {4, 0, 0}, 1));
    // The point is sqrt(1 + 0.25), about 1.12, from the end at x = 4, just beyond the radius of 1.
    EXPECT_FALSE(IsPointInCapsule({5, 0.5f, 0}, {}, {4, 0, 0}, 1));
    EXPECT_EQ(GetClosestPointOnLineSegment({9, 9, 9}, Vec3(1), Vec3(1)), Vec3(1));
}

TEST(GeometryTest, SegmentsEnterAndCross) {
    const Rect rect{0, 0, 2, 2};
    Vec2 at;
    EXPECT_TRUE(IntersectLineRectangle({-1, 0}, {1, 2}, rect, at));
    EXPECT_THAT(at, IsAt(Vec2(0, 1)));
    // In order: a segment that starts inside and leaves, one that stops short, two that pass by,
    // and a single point inside. Only entering from outside counts as a hit.
    for (const Vec4& miss : {Vec4(1, 1, 5, 1), Vec4(-3, 1, -1, 1), Vec4(3, -1, 3, 5), Vec4(-1, 2, 1, 5), Vec4(1)}) {
        EXPECT_FALSE(IntersectLineRectangle({miss.x, miss.y}, {miss.z, miss.w}, rect, at)) << ToText(miss);
    }
    EXPECT_TRUE(IntersectLineLine2D({0, 0}, {4, 4}, {0, 2}, {2, 0}, at, 0.01f));
    EXPECT_THAT(at, IsAt(Vec2(1, 1)));
    EXPECT_FALSE(IntersectLineLine2D({0, 0}, {1, 1}, {1, 1}, {2, 0}, at, 0.01f));
    EXPECT_FALSE(IntersectLineLine2D({0, 0}, {1, 1}, {0, 1}, {1, 2}, at, 0));

    Vec3 hit;
    // The two points merely give the line its direction. They end at x = -8, yet the hit at x = -2
    // is found.
    EXPECT_TRUE(IntersectLineSphere({-9, 0, 0}, {-8, 0, 0}, {}, 2, hit));
    EXPECT_THAT(hit, IsAt(Vec3(-2, 0, 0)));
    EXPECT_FALSE(IntersectLineSphere({-9, 3, 0}, {9, 3, 0}, {}, 2, hit));
}

TEST(GeometryTest, ConeTurnsADirectionBack) {
    Vec3 direction{1, 0, 0};
    EXPECT_FALSE(VectorConeClamp({0, 0, 1}, 100, direction));
    EXPECT_TRUE(VectorConeClamp({0, 0, 1}, 30, direction));
    // The direction is 90 degrees off the axis and is turned back to 30: sin 30 = 0.5 along x and
    // cos 30 = sqrt(0.75) along z.
    EXPECT_THAT(direction, IsAt(Vec3(0.5f, 0, std::sqrt(0.75f))));
}

const Vec3 A{0, 0, 0}, B{4, 0, 0}, C{0, 4, 0};

TEST(TriangleTest, ClosestPointInEachRegion) {
    // A is the origin and both legs are 4 long, so the closest point is the weights times 4. For
    // (5, 3) it is (3, 1) on the slanted side, hence 0.75 and 0.25.
    const std::pair<Vec3, Vec2> cases[] = {
        {{1, 2, 5}, {0.25f, 0.5f}}, {{1, -3, 0}, {0.25f, 0}}, {{-3, 1, 0}, {0, 0.25f}}, {{5, 3, 0}, {0.75f, 0.25f}},
        {{-1, -1, 0}, {0, 0}},      {{9, -1, 0}, {1, 0}},     {{-1, 9, 0}, {0, 1}}};
    for (const auto& [point, expected] : cases) {
        Vec2 weights;
        EXPECT_THAT(GetClosestPointOnTriangle(A, B, C, point, weights), IsAt(Vec3(expected * 4.0f, 0)))
            << ToText(point);
        EXPECT_THAT(weights, IsAt(expected));
    }
    // The order differs from the weights above: corner B is (0, 1) here and (1, 0) there.
    EXPECT_THAT(GetBarycentricFromPosition(A, B, C, B), IsAt(Vec2(0, 1)));
    EXPECT_NEAR(GetTriangleArea(A, B, C), 8, 1e-4);
}

TEST(TriangleTest, Intersections) {
    const auto meets = [](Vec3 u0, Vec3 u1, Vec3 u2) {
        const bool result = IntersectTriangleTriangle(A, B, C, u0, u1, u2);
        EXPECT_EQ(IntersectTriangleTriangle(u1, u2, u0, A, B, C), result);
        return result;
    };
    EXPECT_TRUE(meets({1, 1, -1}, {1, 1, 1}, {2, 1, 1})) << "pierces";
    EXPECT_FALSE(meets({5, 1, -1}, {5, 1, 1}, {6, 1, 1})) << "crosses the plane beside it";
    EXPECT_FALSE(meets({0, 0, 1}, {4, 0, 1}, {0, 4, 1})) << "parallel";
    EXPECT_TRUE(meets({1, 1, 0}, {2, 1, 0}, {1, 2, 0})) << "inside, in its plane";
    EXPECT_TRUE(meets({-1, 1, 0}, {9, 1, 0}, {9, 2, 0})) << "across, in its plane";
    EXPECT_FALSE(meets({5, 5, 0}, {6, 5, 0}, {5, 6, 0})) << "apart, in its plane";

    const std::array<Vec2, 3> large{A, B, C};
    // This variant looks at crossing edges alone, so a triangle lying wholly inside does not
    // count.
    EXPECT_FALSE(IntersectTriangleTriangleEdge2D(large, {Vec2(1, 1), Vec2(2, 1), Vec2(1, 2)}, 0.01f));
    EXPECT_TRUE(IntersectTriangleTriangleEdge2D(large, {Vec2(1, 1), Vec2(9, 1), Vec2(1, 2)}, 0.01f));
}

}  // namespace
}  // namespace tuvo

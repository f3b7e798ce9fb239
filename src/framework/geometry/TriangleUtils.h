#pragma once

#include <array>

#include "framework/Prelude.h"

// Triangles with the corners a, b and c.
namespace tuvo::TriangleUtils {

// (u, v) with p = a + u (c - a) + v (b - a). Mind the order: it is the reverse of `GetPositionFromBarycentric`'s.
Vec2 GetBarycentricFromPosition(Vec3 a, Vec3 b, Vec3 c, Vec3 p);
// a + bc.x (b - a) + bc.y (c - a).
Vec3 GetPositionFromBarycentric(Vec3 a, Vec3 b, Vec3 c, Vec2 bc);
float GetTriangleArea(Vec3 a, Vec3 b, Vec3 c);
bool IsPositionInTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 p, float epsilon);
// `bc` receives the point's weights as `GetPositionFromBarycentric` takes them.
Vec3 GetClosestPointOnTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 p, Vec2& bc);

// Touching counts as intersecting.
bool IntersectTriangleTriangle(Vec3 v0, Vec3 v1, Vec3 v2, Vec3 u0, Vec3 u1, Vec3 u2);
// Whether any two edges cross; a triangle wholly inside the other does not count.
bool IntersectTriangleTriangleEdge2D(const std::array<Vec2, 3>& a, const std::array<Vec2, 3>& b, float epsilon);

}  // namespace tuvo::TriangleUtils

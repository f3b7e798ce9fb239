#pragma once

#include "framework/Prelude.h"

// Points, segments and simple solids. A point on a surface counts as inside.
namespace tuvo::GeometryUtils {

Vec3 GetClosestPointOnLineSegment(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
bool IsPointInCapsule(Vec3 point, Vec3 start, Vec3 end, float radius);
// `extents` are half sizes.
bool IsPointInBox(Vec3 point, Vec3 center, Vec3 extents);
bool IsPointInSphere(Vec3 point, Vec3 center, float radius);

// Where the segment enters the rectangle; false when it starts inside.
bool IntersectLineRectangle(Vec2 a, Vec2 b, const Rect& rect, Vec2& intersection);
// Where the endless line through the two points first meets the sphere.
bool IntersectLineSphere(Vec3 lineStart, Vec3 lineEnd, Vec3 spherePosition, float sphereRadius, Vec3& hitPoint);
// Where two segments cross, at least the fraction `epsilon` away from their ends.
bool IntersectLineLine2D(Vec2 line1A, Vec2 line1B, Vec2 line2A, Vec2 line2B, Vec2& intersectionPoint, float epsilon);

// Turns a unit `direction` back to within `angle` degrees of the initial one; true when it had to.
bool VectorConeClamp(Vec3 initialDirection, float angle, Vec3& direction);

}  // namespace tuvo::GeometryUtils

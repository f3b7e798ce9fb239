/*
 * Answers point-in-solid and intersection questions with plain arithmetic on vectors, keeping no
 * state between calls. The capsule test reduces to the sphere test around the nearest point of the
 * capsule's axis. The intersection functions reset their output to zero before anything else, so
 * it holds a defined value even when they return false.
 */
#include "framework/geometry/GeometryUtils.h"

namespace tuvo::GeometryUtils {
namespace {

// The smallest positive float, so a squared or plain length compares below it only when it is
// exactly zero.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// Narrows the stretch [entry, exit] of a line by one edge; false when the line runs outside that edge.
bool CheckLiangBrasky(float p, float q, float& entry, float& exit) {
    // With p = 0 the line runs parallel to the edge, and q alone tells on which side it lies. A
    // negative p means the line comes in across the edge, a positive one that it leaves.
    if (p == 0) return q >= 0;
    if (p < 0) entry = std::max(entry, q / p);
    if (p > 0) exit = std::min(exit, q / p);
    return true;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Vec3 GetClosestPointOnLineSegment(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    const float length = glm::distance(lineStart, lineEnd);
    if (length < Epsilon) return lineStart;
    const Vec3 along = (lineEnd - lineStart) / length;
    return lineStart + along * std::clamp(glm::dot(point - lineStart, along), 0.0f, length);
}

bool IsPointInCapsule(Vec3 point, Vec3 start, Vec3 end, float radius) {
    return IsPointInSphere(point, GetClosestPointOnLineSegment(point, start, end), radius);
}

bool IsPointInBox(Vec3 point, Vec3 center, Vec3 extents) {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

bool IsPointInSphere(Vec3 point, Vec3 center, float radius) { return glm::distance(point, center) <= radius; }

// Entry and exit are fractions of the way from a to b. For a = (-1, 1), b = (3, 1) and a 2 by 2
// rectangle at the origin, the left edge gives entry 0.25 and the right one exit 0.75, so the
// answer is (0, 1). If a equals b, entry keeps its negative start value and the result is false.
bool IntersectLineRectangle(Vec2 a, Vec2 b, const Rect& rect, Vec2& intersection) {
    intersection = {0, 0};
    const Vec2 d = b - a;
    float entry = -100000;
    float exit = 100000;
    const bool passes = CheckLiangBrasky(-d.x, a.x - rect.x, entry, exit) &&
                        CheckLiangBrasky(d.x, rect.x + rect.width - a.x, entry, exit) &&
                        CheckLiangBrasky(-d.y, a.y - rect.y, entry, exit) &&
                        CheckLiangBrasky(d.y, rect.y + rect.height - a.y, entry, exit);
    if (!passes || entry < 0 || entry > exit || entry > 1) return false;
    intersection = a + d * entry;
    return true;
}

bool IntersectLineSphere(Vec3 lineStart, Vec3 lineEnd, Vec3 spherePosition, float sphereRadius, Vec3& hitPoint) {
    hitPoint = {0, 0, 0};
    // Normalising a zero vector would give NaN. With a zero direction the test succeeds only if
    // the start lies in the sphere, and the hit is then the start itself.
    const Vec3 along = lineEnd == lineStart ? Vec3(0) : glm::normalize(lineEnd - lineStart);
    const Vec3 offset = lineStart - spherePosition;
    const float b = glm::dot(offset, along);
    // Because the direction has unit length, the quadratic's leading factor is 1 and drops out.
    // The smaller root is the first hit and may be negative, which places it behind lineStart.
    const float discriminant = b * b - (glm::dot(offset, offset) - sphereRadius * sphereRadius);
    if (discriminant < 0) return false;
    hitPoint = lineStart + along * (-b - std::sqrt(discriminant));
    return true;
}

bool IntersectLineLine2D(Vec2 line1A, Vec2 line1B, Vec2 line2A, Vec2 line2B, Vec2& intersectionPoint, float epsilon) {
    intersectionPoint = {0, 0};
    const Vec2 d1 = line1B - line1A;
    const Vec2 d2 = line2B - line2A;
    const Vec2 w = line1A - line2A;
    const float area = Cross(d1, d2);
    // Parallel segments end here, even when they overlap on one line.
    if (area == 0) return false;
    const float s = Cross(d2, w) / area;
    const float t = Cross(d1, w) / area;
    const auto inside = [epsilon](float v) { return epsilon <= v && v <= 1 - epsilon; };
    if (!inside(s) || !inside(t)) return false;
    intersectionPoint = line1A + d1 * s;
    return true;
}

bool VectorConeClamp(Vec3 initialDirection, float angle, Vec3& direction) {
    const float radians = glm::radians(angle);
    // A larger cosine means a smaller angle, so directions already within the cone are left
    // untouched.
    if (glm::dot(initialDirection, direction) > std::cos(radians)) return false;
    Vec3 axis = glm::cross(initialDirection, direction);
    // Exactly opposite directions have a zero cross product, which cannot be normalised, so a
    // fixed axis takes its place.
    if (glm::dot(axis, axis) < Epsilon) axis = {0, 1, 0};
    direction = glm::angleAxis(radians, glm::normalize(axis)) * initialDirection;
    return true;
}

}  // namespace tuvo::GeometryUtils

/*
 * Interpolation, angle and rotation helpers on top of glm. Directions pass through Normalized,
 * which turns a vector too short to divide by into zero, and angles are wrapped by Repeat.
 */
#include "engine/core/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }
// Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 2 gives 0.8.
float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// By the exact remainder: value - floor(value / length) * length rounds to a little below 0 for a value just short of a
// multiple, as a looping clip's time often is, and a time before the clip's start is none of its keys.
float Repeat(float value, float length) {
    float rest = std::fmod(value, length);
    // fmod keeps the sign of the value: -1 with length 5 leaves -1, which becomes 4.
    if (rest < 0) rest += length;
    // Adding the length to a tiny negative rest can round up to the length itself, which is
    // outside the range.
    return rest >= length ? 0 : rest;
}
// With length 3, the value 4 is one past the far end and comes back as 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference is 340, which becomes -20; from 350 to 10 it is -340, which
    // wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Rounding can push the dot product just past 1, where acos gives NaN. A zero vector has a dot
    // product of 0 and so yields 90 degrees.
    return std::acos(std::clamp(glm::dot(Normalized(a), Normalized(b)), -1.f, 1.f)) * RadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * DegToRad, Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // Undoes the order in FromEuler: the third column is the turned z axis, whose y is -sin(x). As
    // `level` is not negative, x lies between -90 and 90 before wrapping.
    Vec3 angles(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, y and z are the same axis.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0};
    // Without the cutoff, a rounding error just below zero would read as almost 360.
    const auto wrap = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Repeat(radians * RadToDeg, 360); };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so another vector must stand in. Looking straight up,
    // it is (0, 0, -1), which makes x (1, 0, 0).
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, -z.y - z.x) : Vec3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation means that a point is scaled first, then turned, then
    // moved.
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// Flat outlines, which shapes and stock pictures are made from. They run anticlockwise.
namespace engine::Polygon {

using Points = std::vector<Vec2>;

struct RimPoint {
    Vec2 Position;
    Vec2 Normal;
    Vec2 Hull;  // the same on both sides of a sharp corner
};

// A stock form within the square from -0.5 to 0.5; empty for an unknown name.
Points Named(std::string_view form);
Points Smoothed(Points points, bool closed, int rounds);
Points Anticlockwise(Points points);
bool Contains(const Points& polygon, Vec2 point);
std::vector<std::array<int, 3>> Triangulate(const Points& polygon);
// The line with its normals. Corners are rounded in `steps` steps; with none they are kept sharp, as two points.
std::vector<RimPoint> Rim(const Points& points, bool closed, float round, int steps);

}  // namespace engine::Polygon

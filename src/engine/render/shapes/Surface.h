#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Shape;

// The triangles of one shape, in its own space and in no particular winding.
struct Surface {
    struct Vertex {
        Vec3 Position;
        Vec3 Normal;
        Vec3 Hull;  // the way its outline grows
        Vec2 Uv;
        float Alpha = 1;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::array<int, 3>> Triangles;
};

// With just enough triangles to stay within `tolerance` of the true form.
Surface Tessellate(const Shape& shape, float tolerance);

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/shapes/Shape.h"

namespace engine {

// A mesh's triangles at one level of detail, as the back end takes them. Seen from outside they run clockwise.
struct Geometry {
    struct Vertex {
        Vec3 Position;
        std::array<std::int8_t, 4> NormalAndGloss;
        std::array<std::int8_t, 4> HullAndWidth;
        std::array<std::uint8_t, 4> Tint;
        std::array<std::uint8_t, 4> PatternTintAndGlow;
        Vec2 Uv;
        float Bone;
    };
    // The indices of one finish; those with an outline come first.
    struct Range {
        int First = 0;
        int Count = 0;
        int Outlined = 0;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Range> Ranges;
    mutable std::shared_ptr<void> Uploaded;

    // Those with an outline are drawn twice.
    int DrawnTriangles() const;
};

// The shapes of a model. Triangles are made only once somebody looks, as finely as that look needs.
class Mesh {
public:
    static constexpr int MaxBones = 64;

    // What moves together. The first has no name: it is the model's own object.
    struct Limb {
        std::string Bone;
        Vec3 Min{1e9f};
        Vec3 Max{-1e9f};

        bool Empty() const { return Min.x > Max.x; }
    };

    // Throws when the shape needs one bone too many.
    void Add(Shape shape);

    const std::vector<Limb>& Limbs() const { return m_limbs; }
    const std::vector<Finish>& Finishes() const { return m_finishes; }
    const Geometry& GeometryFor(float pixelsPerUnit) const;

private:
    int LimbOf(const Shape& shape) const;
    Geometry Build(float tolerance) const;

    std::vector<Shape> m_shapes;
    std::vector<Limb> m_limbs{1};
    std::vector<Finish> m_finishes;
    mutable std::map<int, Geometry> m_levels;
};

}  // namespace engine

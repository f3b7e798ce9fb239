#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/shapes/Shape.h"

namespace engine {

class Mesh;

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

    // Once the back end holds them, they are let go of, unless something has read them through `Readable`.
    mutable std::vector<Vertex> Vertices;
    mutable std::vector<std::uint32_t> Indices;
    std::vector<Range> Ranges;
    mutable std::shared_ptr<void> Uploaded;
    // What they are made again from when they are wanted after that; without a mesh, they stay.
    const Mesh* Source = nullptr;
    float Tolerance = 0;
    mutable bool Read = false;
    mutable bool LetGo = false;

    // Those with an outline are drawn twice.
    int DrawnTriangles() const;
    // With `Vertices` and `Indices`, for code that reads them; they stay from then on.
    const Geometry& Readable() const;
    // For the back end: once it holds them, and when it needs them again for a new context.
    void LetGoOfTriangles() const;
    void RestoreTriangles() const;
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
    friend struct Geometry;

    int LimbOf(const Shape& shape) const;
    Geometry Build(float tolerance) const;

    std::vector<Shape> m_shapes;
    std::vector<Limb> m_limbs{1};
    std::vector<Finish> m_finishes;
    mutable std::map<int, Geometry> m_levels;
};

}  // namespace engine

/*
 * Turns a model's shapes into indexed triangles and caches them by level of detail. Adding a shape
 * files it under its bone and finish and drops the cached levels; asking for geometry picks a
 * power-of-two level and builds it on first use. A build goes finish by finish, outlined shapes
 * first, so that each finish becomes one index range. A geometry can free its triangles and have
 * its mesh build them again, so the mesh has to outlive it and stay at its address.
 */
#include "engine/render/shapes/Mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/render/shapes/Surface.h"

namespace engine {
namespace {

constexpr float ErrorInPixels = 0.8f;
// In pixels: what is smaller is left out, or goes without its outline.
constexpr float SmallestShape = 1.5f;
constexpr float SmallestOutlined = 9;

std::array<std::int8_t, 4> PackDirection(Vec3 direction, float extra) {
    const Vec4 scaled = glm::round(Vec4(Normalized(direction), Clamp01(extra)) * 127.0f);
    return {std::int8_t(scaled.x), std::int8_t(scaled.y), std::int8_t(scaled.z), std::int8_t(scaled.w)};
}

float LargestScale(const Shape& shape) {
    const glm::mat3 axes(shape.Placement);
    return std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
}

float SizeInPixels(const Shape& shape, float tolerance) {
    const float part = shape.Form == Shape::Kind::Spot ? std::max(shape.Angle.x, shape.Angle.y) * DegToRad : 1;
    return std::max({shape.Size.x, shape.Size.y, shape.Size.z}) * part * LargestScale(shape) / tolerance *
           ErrorInPixels;
}

// Within the picture area, (0, 0) is its top left corner, as in a texture's rows.
Vec2 PictureUv(const Shape& shape, Vec3 position, Vec2 uv) {
    if (!shape.PictureArea) return uv;
    const Rect& area = *shape.PictureArea;
    return {(position.x - area.x) / area.width, (area.y + area.height - position.y) / area.height};
}

void Append(Geometry& geometry, const Shape& shape, int limb, float tolerance) {
    const glm::mat3 axes(shape.Placement);
    const float scale = LargestScale(shape);
    // A placement that flattens the shape has no inverse for the normals below.
    if (SizeInPixels(shape, tolerance) < SmallestShape || glm::determinant(axes) == 0) return;

    const Surface surface = Tessellate(shape, tolerance / scale);
    const glm::mat3 normals = glm::transpose(glm::inverse(axes)) * scale;
    const auto first = static_cast<std::uint32_t>(geometry.Vertices.size());
    for (const Surface::Vertex& vertex : surface.Vertices) {
        const Vec3 position(shape.Placement * Vec4(vertex.Position, 1));
        geometry.Vertices.push_back({position, PackDirection(normals * vertex.Normal, shape.Gloss),
                                     PackDirection(normals * vertex.Hull, shape.Outline / 4),
                                     ToBytes(shape.Tint.WithAlpha(shape.Tint.a * vertex.Alpha)),
                                     ToBytes(shape.PatternTint.WithAlpha(shape.Glow)),
                                     PictureUv(shape, position, vertex.Uv), float(limb)});
    }
    // A mirrored placement turns triangles over, so the winding is chosen the opposite way in the
    // shape's own space and comes out alike after the transform.
    const float handedness = glm::determinant(axes) > 0 ? 1 : -1;
    for (auto [a, b, c] : surface.Triangles) {
        const Surface::Vertex &p = surface.Vertices[a], &q = surface.Vertices[b], &r = surface.Vertices[c];
        const Vec3 face = glm::cross(q.Position - p.Position, r.Position - p.Position);
        if (glm::length(face) * scale * scale < tolerance * tolerance * 1e-3f) continue;
        if (glm::dot(face, p.Normal + q.Normal + r.Normal) * handedness < 0) std::swap(b, c);
        for (const int index : {a, b, c}) geometry.Indices.push_back(first + index);
    }
}

}  // namespace

int Geometry::DrawnTriangles() const {
    int indices = 0;
    // Count already includes the outlined indices, so these count twice: 300 with 120 outlined
    // make 140 triangles.
    for (const Range& range : Ranges) indices += range.Count + range.Outlined;
    return indices / 3;
}

const Geometry& Geometry::Readable() const {
    RestoreTriangles();
    Read = true;
    return *this;
}

void Geometry::LetGoOfTriangles() const {
    if (!Source || Read) return;
    Vertices = std::vector<Vertex>();
    Indices = std::vector<std::uint32_t>();
    LetGo = true;
}

void Geometry::RestoreTriangles() const {
    if (!std::exchange(LetGo, false)) return;
    // The same shapes and tolerance give the same order, so the Ranges, which were kept, still
    // fit.
    Geometry again = Source->Build(Tolerance);
    Vertices = std::move(again.Vertices);
    Indices = std::move(again.Indices);
}

// Yields the number of limbs for an unknown bone, which is the index `Add` then gives it.
int Mesh::LimbOf(const Shape& shape) const {
    return static_cast<int>(std::ranges::find(m_limbs, shape.Bone, &Limb::Bone) - m_limbs.begin());
}

void Mesh::Add(Shape shape) {
    const int index = LimbOf(shape);
    if (index == MaxBones) throw std::length_error("The model has too many bones");
    if (index == std::ssize(m_limbs)) m_limbs.push_back({shape.Bone});
    Limb& limb = m_limbs[index];
    const Vec3 half = shape.Size * (0.5f + std::abs(shape.Taper) / 2);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 point(shape.Placement * Vec4(half * side, 1));
        limb.Min = glm::min(limb.Min, point);
        limb.Max = glm::max(limb.Max, point);
    }
    if (std::ranges::find(m_finishes, shape.Look) == m_finishes.end()) m_finishes.push_back(shape.Look);
    m_shapes.push_back(std::move(shape));
    // This ends the life of all geometry handed out by reference so far.
    m_levels.clear();
}

const Geometry& Mesh::GeometryFor(float pixelsPerUnit) const {
    // 100 pixels per unit round up to level 7, made for 128, with a tolerance of 0.8 / 128 =
    // 0.00625 units. The clamp keeps levels from -6 to 12.
    const int level = static_cast<int>(std::ceil(std::log2(std::clamp(pixelsPerUnit, 0.01f, 4096.0f))));
    auto found = m_levels.find(level);
    if (found == m_levels.end()) found = m_levels.emplace(level, Build(std::ldexp(ErrorInPixels, -level))).first;
    return found->second;
}

Geometry Mesh::Build(float tolerance) const {
    Geometry geometry;
    for (const Finish& finish : m_finishes) {
        const int first = static_cast<int>(geometry.Indices.size());
        // Answers all indices of the finish so far. The outlined shapes must go in first, so that
        // the second answer is the whole Count.
        const auto append = [&](bool outlined) {
            for (const Shape& shape : m_shapes) {
                const bool hasOutline = shape.Outline > 0 && SizeInPixels(shape, tolerance) >= SmallestOutlined;
                if (hasOutline != outlined || shape.Look != finish) continue;
                Append(geometry, shape, LimbOf(shape), tolerance);
            }
            return static_cast<int>(geometry.Indices.size()) - first;
        };
        const int outlined = append(true);
        // A finish whose shapes are all too small still gets its range, which keeps Ranges
        // parallel to the mesh's finishes.
        geometry.Ranges.push_back({first, append(false), outlined});
    }
    geometry.Vertices.shrink_to_fit();
    geometry.Indices.shrink_to_fit();
    geometry.Source = this;
    geometry.Tolerance = tolerance;
    return geometry;
}

}  // namespace engine

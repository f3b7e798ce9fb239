/*
 * Lets rays hit the triangles of the object's model as it is posed now. Both Intersect and
 * WorldVolume first call Follow, which keeps the posed corners and their bounding box in the
 * object's space and rebuilds them only when the mesh or a limb's pose has changed. Rays then test
 * the box and after it each triangle, while overlaps see only the box.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <limits>

#include "engine/render/ModelRenderer.h"
#include "engine/render/shapes/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_BEHAVIOUR(MeshCollider);

namespace {

// As fine as a model that fills the screen is drawn, whatever its size.
constexpr float PixelsAcross = 1024;

// Ray against triangle, from both sides; `direction` may have any length.
std::optional<Vec3> Crossing(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, across = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, across);
    // The ray runs along the triangle's plane, or the triangle has no area.
    if (determinant == 0) return std::nullopt;
    const Vec3 fromA = origin - a;
    const float u = glm::dot(fromA, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = glm::cross(fromA, ab);
    const float v = glm::dot(direction, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = glm::dot(ac, up) / determinant;
    if (distance < 0) return std::nullopt;
    // The distance counts in lengths of direction; u and v are the weights of b and c, which
    // leaves 1 - u - v for a.
    return Vec3(distance, u, v);
}

}  // namespace

void MeshCollider::Follow() const {
    const Ref<ModelRenderer> model = Object().Get<ModelRenderer>();
    if (!model || !model->Shapes) {
        m_mesh.reset();
        m_geometry = nullptr;
        m_corners.clear();
        return;
    }
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    std::vector<Mat4> poses = model->LimbPoses();
    // Intersect works in the object's space, so the limbs are brought there too.
    for (Mat4& pose : poses) pose = toLocal * pose;
    if (m_mesh == model->Shapes && poses == m_poses) return;

    if (m_mesh != model->Shapes) {
        Vec3 low(1e9f), high(-1e9f);
        for (const Mesh::Limb& limb : model->Shapes->Limbs()) {
            if (limb.Empty()) continue;
            low = glm::min(low, limb.Min);
            high = glm::max(high, limb.Max);
        }
        // Without a filled limb low stays above high, and the size falls back to 1. A model 2
        // units across asks for 1024 / 2 = 512 pixels a unit.
        const float size = low.x > high.x ? 1 : std::max({high.x - low.x, high.y - low.y, high.z - low.z, 1e-3f});
        m_mesh = model->Shapes;
        m_geometry = &m_mesh->GeometryFor(PixelsAcross / size).Readable();
    }
    m_poses = std::move(poses);
    m_corners.clear();
    m_low = Vec3(std::numeric_limits<float>::max());
    // The box starts inside out, so the first corner sets both ends.
    m_high = -m_low;
    for (const Geometry::Vertex& vertex : m_geometry->Vertices) {
        const Vec3 corner(m_poses[static_cast<int>(vertex.Bone)] * Vec4(vertex.Position, 1));
        // Corners stay in the order of the vertices, so the geometry's indices serve both.
        m_corners.push_back(corner);
        m_low = glm::min(m_low, corner);
        m_high = glm::max(m_high, corner);
    }
}

std::optional<Collider::LocalHit> MeshCollider::Intersect(Vec3 origin, Vec3 direction) const {
    Follow();
    // Raycast has taken Center off, but the corners are not measured from it, so it is added back.
    origin += Center;
    if (m_corners.empty()) return std::nullopt;
    // Past the box around the corners first, which most rays miss.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < m_low[axis] || origin[axis] > m_high[axis]) return std::nullopt;
            continue;
        }
        const float a = (m_low[axis] - origin[axis]) / direction[axis],
                    b = (m_high[axis] - origin[axis]) / direction[axis];
        // As enter starts at 0, a ray from inside the box goes on to the triangles, and a box
        // wholly behind the origin gives enter > leave.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    if (enter > leave) return std::nullopt;

    std::optional<LocalHit> nearest;
    const std::vector<std::uint32_t>& indices = m_geometry->Indices;
    std::size_t first = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 &a = m_corners[indices[i]], &b = m_corners[indices[i + 1]], &c = m_corners[indices[i + 2]];
        const std::optional<Vec3> crossing = Crossing(origin, direction, a, b, c);
        if (!crossing || (nearest && crossing->x >= nearest->Distance)) continue;
        const Vec3 face = glm::cross(b - a, c - a);
        // The normal is turned against the ray, whichever side it hits; Raycast brings it to
        // length 1.
        nearest = LocalHit{crossing->x, glm::dot(face, direction) > 0 ? -face : face};
        first = i;
        // Holds the weights for now; the coordinates replace them once the nearest triangle is
        // known.
        nearest->TextureCoord = {crossing->y, crossing->z};
    }
    if (!nearest) return std::nullopt;
    // Barycentric weights to the corners' coordinates; the pictures' rows are counted from the bottom.
    const Vec2 weights = nearest->TextureCoord;
    const auto uv = [&](std::size_t corner) { return m_geometry->Vertices[indices[first + corner]].Uv; };
    // Weights of 0.25 and 0.5 leave 0.25 for the first corner.
    const Vec2 top = uv(0) * (1 - weights.x - weights.y) + uv(1) * weights.x + uv(2) * weights.y;
    nearest->TextureCoord = {top.x, 1 - top.y};
    return nearest;
}

Volume MeshCollider::WorldVolume() const {
    Follow();
    // With no corners the volume shrinks to a point at the object's origin.
    if (m_corners.empty()) return BoxAround(Vec3(0), Vec3(0));
    return BoxAround((m_low + m_high) / 2.f, m_high - m_low);
}

}  // namespace engine

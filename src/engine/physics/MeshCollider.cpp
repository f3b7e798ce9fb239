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
    if (determinant == 0) return std::nullopt;
    const Vec3 fromA = origin - a;
    const float u = glm::dot(fromA, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = glm::cross(fromA, ab);
    const float v = glm::dot(direction, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = glm::dot(ac, up) / determinant;
    if (distance < 0) return std::nullopt;
    return Vec3(distance, u, v);
}

// The point of the triangle nearest to `p`, by the region of the triangle that `p` lies over.
Vec3 NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    if (sum == 0) return a;
    return a + ab * (vb / sum) + ac * (vc / sum);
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
    for (Mat4& pose : poses) pose = toLocal * pose;
    if (m_mesh == model->Shapes && poses == m_poses) return;

    if (m_mesh != model->Shapes) {
        Vec3 low(1e9f), high(-1e9f);
        for (const Mesh::Limb& limb : model->Shapes->Limbs()) {
            if (limb.Empty()) continue;
            low = glm::min(low, limb.Min);
            high = glm::max(high, limb.Max);
        }
        const float size = low.x > high.x ? 1 : std::max({high.x - low.x, high.y - low.y, high.z - low.z, 1e-3f});
        m_mesh = model->Shapes;
        m_geometry = &m_mesh->GeometryFor(PixelsAcross / size);
    }
    m_poses = std::move(poses);
    m_corners.clear();
    m_low = Vec3(std::numeric_limits<float>::max());
    m_high = -m_low;
    for (const Geometry::Vertex& vertex : m_geometry->Vertices) {
        const Vec3 corner(m_poses[static_cast<int>(vertex.Bone)] * Vec4(vertex.Position, 1));
        m_corners.push_back(corner);
        m_low = glm::min(m_low, corner);
        m_high = glm::max(m_high, corner);
    }
}

std::optional<Collider::LocalHit> MeshCollider::Intersect(Vec3 origin, Vec3 direction) const {
    Follow();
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
        nearest = LocalHit{crossing->x, glm::dot(face, direction) > 0 ? -face : face};
        first = i;
        nearest->TextureCoord = {crossing->y, crossing->z};
    }
    if (!nearest) return std::nullopt;
    // Barycentric weights to the corners' coordinates; the pictures' rows are counted from the bottom.
    const Vec2 weights = nearest->TextureCoord;
    const auto uv = [&](std::size_t corner) { return m_geometry->Vertices[indices[first + corner]].Uv; };
    const Vec2 top = uv(0) * (1 - weights.x - weights.y) + uv(1) * weights.x + uv(2) * weights.y;
    nearest->TextureCoord = {top.x, 1 - top.y};
    return nearest;
}

Vec3 MeshCollider::Nearest(Vec3 point) const {
    Follow();
    if (m_corners.empty()) return Vec3(0);
    point += Center;
    Vec3 nearest = m_corners.front();
    float best = std::numeric_limits<float>::max();
    const std::vector<std::uint32_t>& indices = m_geometry->Indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 candidate =
            NearestOnTriangle(point, m_corners[indices[i]], m_corners[indices[i + 1]], m_corners[indices[i + 2]]);
        if (const float distance = glm::distance(candidate, point); distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest - Center;
}

}  // namespace engine

/*
 * Works out where a collider stands, for overlaps, and where a ray hits it. Touches compares two
 * volumes built from the objects' world matrices, while Raycast carries the ray into the object's
 * space, lets the shape's Intersect work around its centre and carries the hit back. The flat
 * shapes build their volumes from x and y and answer no ray. Activation and deactivation keep the
 * active list and the partners' touch lists in step.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <limits>

#include "engine/physics/Body.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_BEHAVIOUR(BoxCollider);
REGISTER_BEHAVIOUR(SphereCollider);
REGISTER_BEHAVIOUR(BoxCollider2D);
REGISTER_BEHAVIOUR(CircleCollider2D);

namespace {

float Longest(Vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

// The world axes of an object's pose, with their stretch.
struct PoseAxes {
    Vec3 Axes[3];
    Vec3 Scale;

    explicit PoseAxes(const Mat4& pose) {
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 column(pose[axis]);
            Scale[axis] = glm::length(column);
            // An axis scaled to 0 has no direction and becomes a zero vector instead of a division
            // by 0.
            Axes[axis] = Scale[axis] > 0 ? column / Scale[axis] : Vec3(0);
        }
    }
};

}  // namespace

void Collider::Describe(Fields& fields) { fields.Add("Center", Center).Add("IsTrigger", IsTrigger); }

void Collider::OnActivate() { ActiveList<Collider>::Add(this); }

void Collider::OnDeactivate() {
    ActiveList<Collider>::Remove(this);
    Untouch();
    m_stepped = false;
}

void Collider::Untouch() {
    // Partners hold plain pointers back to this collider, so each must drop its own before this
    // list is cleared.
    for (Collider* other : m_touching) std::erase(other->m_touching, this);
    m_touching.clear();
}

Vec3 Collider::WorldCenter() const { return Object().ToWorld(Center); }

Ref<Body> Collider::AttachedBody() const {
    const Ref<Body> body = Object().GetInParents<Body>();
    // Only the body that GetInParents returns is considered; if it is inactive or of the other
    // kind, the search does not go on.
    return body && body->IsActive() && body->IsFlat() == IsFlat() ? body : nullptr;
}

bool Collider::Touches(const Collider& other) const {
    return IsFlat() == other.IsFlat() && MeetsOthers() && other.MeetsOthers() &&
           Overlapping(WorldVolume(), other.WorldVolume()).has_value();
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    const Mat4& toWorld = Object().WorldMatrix();
    if (!IsActive() || glm::determinant(toWorld) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    // The direction is not normalized, so distances count alike in both spaces: in an object
    // scaled by 2 a direction of length 1 becomes 0.5, and a face 9 away in the world is 4.5 / 0.5
    // = 9 away here.
    const std::optional<LocalHit> hit =
        Intersect(Vec3(toLocal * Vec4(ray.Origin, 1)) - Center, Vec3(toLocal * Vec4(ray.Direction, 0)));
    if (!hit || hit->Distance > maxDistance) return std::nullopt;
    // Multiplying the normal as a row by the inverse keeps it square to the surface under uneven
    // scale.
    const Vec3 normal = glm::normalize(Vec3(Vec4(hit->Normal, 0) * toLocal));
    return RayHit{const_cast<Collider*>(this), ray.PointAt(hit->Distance), normal, hit->Distance, hit->TextureCoord};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("Size", Size);
}

Volume Collider::BoxAround(Vec3 center, Vec3 size) const {
    const PoseAxes frame(Object().WorldMatrix());
    Volume shape;
    shape.Center = Object().ToWorld(center);
    for (int axis = 0; axis < 3; ++axis) shape.Axes[axis] = frame.Axes[axis];
    shape.Half = glm::abs(size * frame.Scale) / 2.f;
    return shape;
}

Volume BoxCollider::WorldVolume() const { return BoxAround(Center, Size); }

std::optional<Collider::LocalHit> BoxCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const Vec3 half = glm::abs(Size) / 2.f;
    // Each axis narrows the ray to the stretch between two faces, keeping the latest entry and the
    // earliest exit. With half 0.5, a ray from (0, 0, -5) along (0, 0, 1) enters at 4.5 and leaves
    // at 5.5. A ray that starts inside ends with a negative entry and misses.
    LocalHit entry{-1, Vec3(0)};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1 : 1;
        const float near = (side * half[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * half[axis] - origin[axis]) / direction[axis]);
        if (near > entry.Distance) {
            entry = {near, Vec3(0)};
            entry.Normal[axis] = side;
        }
    }
    if (entry.Distance < 0 || entry.Distance > exit) return std::nullopt;
    return entry;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("Radius", Radius);
}

Volume SphereCollider::WorldVolume() const {
    Volume shape;
    shape.Center = WorldCenter();
    // A volume has a single radius, so uneven scale takes the longest axis.
    shape.Radius = std::abs(Radius) * Longest(PoseAxes(Object().WorldMatrix()).Scale);
    return shape;
}

std::optional<Collider::LocalHit> SphereCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const float speedSquared = glm::dot(direction, direction);
    const float closest = -glm::dot(origin, direction) / speedSquared;
    const Vec3 passing = origin + direction * closest;
    const float depthSquared = Radius * Radius - glm::dot(passing, passing);
    if (depthSquared < 0) return std::nullopt;
    // With Radius 0.5, origin (0.3, 0, -5) and direction (0, 0, 1), closest is 5, depthSquared
    // 0.16 and the distance 5 - 0.4 = 4.6.
    const float distance = closest - std::sqrt(depthSquared / speedSquared);
    if (distance < 0) return std::nullopt;
    return LocalHit{distance, origin + direction * distance};
}

namespace {

// The plane's part of a pose: x and y of the centre, and the turn about z.
Volume FlatVolume(const Collider& collider, Vec2 half, float radius) {
    const Mat4& pose = collider.Object().WorldMatrix();
    const Vec2 right(pose[0]), up(pose[1]);
    Volume shape;
    shape.Flat = true;
    shape.Center = Vec3(Vec2(collider.WorldCenter()), 0);
    const float across = glm::length(right), high = glm::length(up);
    // A negative radius asks for a box; 0 is still a circle.
    if (radius >= 0) {
        shape.Radius = radius * std::max(across, high);
        return shape;
    }
    shape.Axes[0] = across > 0 ? Vec3(right / across, 0) : Vec3(1, 0, 0);
    // A quarter turn from the first axis, not the direction of up, so the box keeps its right
    // angles when the pose is skewed.
    shape.Axes[1] = Vec3(-shape.Axes[0].y, shape.Axes[0].x, 0);
    shape.Half = Vec3(half.x * across, half.y * high, 1);
    return shape;
}

}  // namespace

void BoxCollider2D::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("Size", Size);
}

Volume BoxCollider2D::WorldVolume() const { return FlatVolume(*this, glm::abs(Size) / 2.f, -1); }

void CircleCollider2D::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("Radius", Radius);
}

Volume CircleCollider2D::WorldVolume() const { return FlatVolume(*this, Vec2(0), std::abs(Radius)); }

}  // namespace engine

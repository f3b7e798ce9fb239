#include "engine/physics/Collider.h"

#include <cmath>
#include <limits>

#include "engine/scene/ActiveList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_BEHAVIOUR(BoxCollider);
REGISTER_BEHAVIOUR(SphereCollider);

void Collider::Describe(Fields& fields) { fields.Add("Center", Center).Add("IsTrigger", IsTrigger); }

void Collider::OnActivate() { ActiveList<Collider>::Add(this); }

void Collider::OnDeactivate() {
    ActiveList<Collider>::Remove(this);
    m_inside.clear();
}

Vec3 Collider::WorldCenter() const { return Object().ToWorld(Center); }

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    const Mat4& toWorld = Object().WorldMatrix();
    if (!IsActive() || glm::determinant(toWorld) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    const std::optional<LocalHit> hit =
        Intersect(Vec3(toLocal * Vec4(ray.Origin, 1)) - Center, Vec3(toLocal * Vec4(ray.Direction, 0)));
    if (!hit || hit->Distance > maxDistance) return std::nullopt;
    const Vec3 normal = glm::normalize(Vec3(Vec4(hit->Normal, 0) * toLocal));
    return RayHit{const_cast<Collider*>(this), ray.PointAt(hit->Distance), normal, hit->Distance, hit->TextureCoord};
}

Vec3 Collider::NearestInWorld(Vec3 point) const {
    return Object().ToWorld(Nearest(Object().ToLocal(point) - Center) + Center);
}

// Stepping to the nearest point of each in turn closes in on a point that two convex solids share.
bool Collider::Touches(const Collider& other) const {
    constexpr int Rounds = 8;
    constexpr float Contact = 0.001f;
    Vec3 theirs = other.WorldCenter();
    for (int round = 0; round < Rounds; ++round) {
        const Vec3 ours = NearestInWorld(theirs);
        theirs = other.NearestInWorld(ours);
        if (glm::distance(ours, theirs) < Contact) return true;
    }
    return false;
}

void Collider::PhysicsTick() {
    if (!IsTrigger) return;
    const std::vector<Ref<Collider>> before = std::exchange(m_inside, {});
    for (Collider* other : ActiveList<Collider>::All()) {
        if (!other->IsTrigger && Touches(*other)) m_inside.push_back(other);
    }
    for (const Ref<Collider>& other : std::vector(m_inside)) {
        if (IsActive() && other && std::find(before.begin(), before.end(), other) == before.end()) Entered(*other);
    }
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("Size", Size);
}

std::optional<Collider::LocalHit> BoxCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const Vec3 half = glm::abs(Size) / 2.f;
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

Vec3 BoxCollider::Nearest(Vec3 point) const { return glm::clamp(point, -glm::abs(Size) / 2.f, glm::abs(Size) / 2.f); }

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("Radius", Radius);
}

std::optional<Collider::LocalHit> SphereCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const float speedSquared = glm::dot(direction, direction);
    const float closest = -glm::dot(origin, direction) / speedSquared;
    const Vec3 passing = origin + direction * closest;
    const float depthSquared = Radius * Radius - glm::dot(passing, passing);
    if (depthSquared < 0) return std::nullopt;
    const float distance = closest - std::sqrt(depthSquared / speedSquared);
    if (distance < 0) return std::nullopt;
    return LocalHit{distance, origin + direction * distance};
}

Vec3 SphereCollider::Nearest(Vec3 point) const { return MoveTowards(Vec3(0), point, Radius); }

}  // namespace engine

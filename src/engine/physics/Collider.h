#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Collider;

struct RayHit {
    Ref<Collider> Target;
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;
    // On a mesh, where the hit lies in the pictures of the model's material; (0, 0) is their bottom left corner.
    Vec2 TextureCoord{0};
};

// A solid that rays can hit. It moves, turns and scales with its object, and counts while it is active.
class Collider : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Vec3 Center{0};
    bool IsTrigger = false;
    // A trigger reports each other collider once as it comes in.
    Event<Collider&> Entered;

    // Against this collider alone. A ray that starts inside it misses.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;
    Vec3 WorldCenter() const;
    bool Touches(const Collider& other) const;

protected:
    struct LocalHit {
        float Distance;
        Vec3 Normal;
        Vec2 TextureCoord{0};
    };
    // Both work around the collider's centre in its object's space, where `direction` may have any length.
    virtual std::optional<LocalHit> Intersect(Vec3 origin, Vec3 direction) const = 0;
    virtual Vec3 Nearest(Vec3 point) const = 0;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void PhysicsTick() override;

    Vec3 NearestInWorld(Vec3 point) const;

    std::vector<Ref<Collider>> m_inside;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Size{1};

private:
    std::optional<LocalHit> Intersect(Vec3 origin, Vec3 direction) const override;
    Vec3 Nearest(Vec3 point) const override;
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius = 0.5f;

private:
    std::optional<LocalHit> Intersect(Vec3 origin, Vec3 direction) const override;
    Vec3 Nearest(Vec3 point) const override;
};

}  // namespace engine

#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Body;
class Collider;

struct RayHit {
    Ref<Collider> Target;
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;
    // On a mesh, where the hit lies in the pictures of the model's material; (0, 0) is their bottom left corner.
    Vec2 TextureCoord{0};
};

// A solid or a trigger. It moves, turns and scales with its object, and counts while it is active. A body on the
// object or above it carries it; without one it stays where code puts it.
//
// Two colliders meet when either is a trigger, or when either has a body. Each is told once as the other comes in,
// after the physics step that found it, and its handler may move, hide or recycle either of the two: a notice whose
// colliders have since been moved, disabled or destroyed is dropped.
class Collider : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Vec3 Center{0};
    bool IsTrigger = false;
    // A touch in which a trigger takes part.
    Event<Collider&> Entered;
    // Two solids that come together.
    Event<Collider&> Collided;

    // Against this collider alone. A ray that starts inside it misses, and rays pass the flat ones by.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;
    Vec3 WorldCenter() const;
    // Where it stands now.
    virtual Volume WorldVolume() const = 0;
    bool Touches(const Collider& other) const;
    // In the interface plane, which has a physics of its own.
    virtual bool IsFlat() const { return false; }
    // The active body that carries it, if any.
    Ref<Body> AttachedBody() const;
    // False for one that only rays meet.
    virtual bool MeetsOthers() const { return true; }

protected:
    struct LocalHit {
        float Distance;
        Vec3 Normal;
        Vec2 TextureCoord{0};
    };
    // Works around the collider's centre in its object's space, where `direction` may have any length.
    virtual std::optional<LocalHit> Intersect(Vec3 origin, Vec3 direction) const = 0;
    // A box of the object's space as it stands in the world.
    Volume BoxAround(Vec3 center, Vec3 size) const;

private:
    friend class Simulation;

    void OnActivate() override;
    void OnDeactivate() override;

    void Untouch();

    // What it touched at the end of the last step; the partners hold it in theirs too.
    std::vector<Collider*> m_touching;
    Mat4 m_steppedPose{0};
    bool m_stepped = false;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    Vec3 Size{1};

private:
    std::optional<LocalHit> Intersect(Vec3 origin, Vec3 direction) const override;
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    float Radius = 0.5f;

private:
    std::optional<LocalHit> Intersect(Vec3 origin, Vec3 direction) const override;
};

// Colliders of the interface plane. They take x and y of their object's pose; depth does not count.
class BoxCollider2D : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    Vec2 Size{1};
    bool IsFlat() const override { return true; }

private:
    std::optional<LocalHit> Intersect(Vec3, Vec3) const override { return std::nullopt; }
};

class CircleCollider2D : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    float Radius = 0.5f;
    bool IsFlat() const override { return true; }

private:
    std::optional<LocalHit> Intersect(Vec3, Vec3) const override { return std::nullopt; }
};

}  // namespace engine

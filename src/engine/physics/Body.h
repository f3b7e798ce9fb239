#pragma once

#include <cstddef>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Carries the colliders of its object and of the children that have no body of their own, and moves them in the
// fixed physics steps, which follow game time: at time scale 0 bodies stand still. Between two steps a body may move
// far, and the step sweeps the whole way, so that nothing thin is passed over unseen.
class Body : public Behaviour {
public:
    // Puts the object there now, and the next step meets whatever lies on the way from where it was. Any other change
    // of its position is a jump, which meets only what is where it lands: a reset does not touch the whole road.
    void MoveTo(Vec3 position);
    virtual bool IsFlat() const = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Simulation;

    // Makes the jumps since the last look part of where the sweep starts, so that they are not swept.
    void TakeJumps();

    Vec3 m_sweepStart{0};
    Vec3 m_known{0};
    std::size_t m_motion = 0;  // its place in the step that runs
};

enum class ForceKind {
    Force,           // spread over the next step, by mass
    Acceleration,    // spread over the next step, whatever the mass
    Impulse,         // at once, by mass
    VelocityChange,  // at once, whatever the mass
};

// A body of space. Unless kinematic it falls by the gravity of Physics, takes forces, and is stopped and pushed by
// the solids it meets. It does not spin: only code turns it.
class RigidBody : public Body {
public:
    void Describe(Fields& fields) override;
    bool IsFlat() const override { return false; }

    float Mass = 1;
    bool UseGravity = true;
    // Only code moves it; it keeps its velocity for when it is let go again.
    bool IsKinematic = false;
    Vec3 Velocity{0};
    // Axes of the world along which physics does not move it.
    bool LockX = false;
    bool LockY = false;
    bool LockZ = false;

    void AddForce(Vec3 force, ForceKind kind = ForceKind::Force);

private:
    friend class Simulation;

    Vec3 Locked(Vec3 motion) const;

    Vec3 m_force{0};
};

// A body of the interface plane, moved by the velocity that code sets, in world units a second. It feels no gravity
// and nothing pushes it, but it halts where a new touch begins, so that its notice finds it there.
class RigidBody2D : public Body {
public:
    void Describe(Fields& fields) override;
    bool IsFlat() const override { return true; }

    Vec2 Velocity{0};
};

}  // namespace engine

/*
 * Tracks where a body's next sweep starts and where its object was last seen, so that MoveTo is
 * swept and other changes of position are not; forces gather until a step or change the velocity
 * at once.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/scene/ActiveList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_BEHAVIOUR(RigidBody);
REGISTER_BEHAVIOUR(RigidBody2D);

void Body::OnActivate() {
    m_sweepStart = m_known = Object().Position();
    ActiveList<Body>::Add(this);
}

void Body::OnDeactivate() { ActiveList<Body>::Remove(this); }

void Body::TakeJumps() {
    const Vec3 now = Object().Position();
    // With the start at 0 and the object known at 5, a jump to 20 moves the start to 15: the 5
    // from MoveTo are still swept, the jump is not.
    m_sweepStart += now - m_known;
    m_known = now;
}

void Body::MoveTo(Vec3 position) {
    // Earlier jumps must be taken out first, or they would be swept along with this move.
    TakeJumps();
    Object().SetPosition(position);
    m_known = Object().Position();
}

void RigidBody::Describe(Fields& fields) {
    fields.Add("Mass", Mass)
        .Add("UseGravity", UseGravity)
        .Add("IsKinematic", IsKinematic)
        .Add("Velocity", Velocity)
        .Add("LockX", LockX)
        .Add("LockY", LockY)
        .Add("LockZ", LockZ);
}

Vec3 RigidBody::Locked(Vec3 motion) const {
    if (LockX) motion.x = 0;
    if (LockY) motion.y = 0;
    if (LockZ) motion.z = 0;
    return motion;
}

void RigidBody::AddForce(Vec3 force, ForceKind kind) {
    // Keeps the division for an impulse finite when Mass is 0.
    const float mass = std::max(Mass, 1e-6f);
    switch (kind) {
        case ForceKind::Force: m_force += force; break;
        case ForceKind::Acceleration: m_force += force * mass; break;
        case ForceKind::Impulse: Velocity += Locked(force / mass); break;
        case ForceKind::VelocityChange: Velocity += Locked(force); break;
    }
}

void RigidBody2D::Describe(Fields& fields) { fields.Add("Velocity", Velocity); }

}  // namespace engine

/*
 * Walks the object along a queue of points and turns it to face the next one. SetDestination fills
 * the queue, with the destination last. Each Tick raises the pace towards Speed, turns, then
 * spends the frame's stride on the queue, dropping each point it reaches. An empty queue means no
 * walk is under way.
 */
#include "engine/physics/SteeringAgent.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_BEHAVIOUR(SteeringAgent);

void SteeringAgent::Describe(Fields& fields) {
    fields.Add("Speed", Speed).Add("AngularSpeed", AngularSpeed).Add("Acceleration", Acceleration);
}

// Replaces the old route but keeps the pace, so a new order given mid-walk does not start from
// rest.
void SteeringAgent::SetDestination(Vec3 point, const std::vector<Vec3>& corners) {
    m_destination = point;
    m_route.assign(corners.begin(), corners.end());
    m_route.push_back(point);
}

Vec3 SteeringAgent::Destination() const { return m_destination.value_or(Object().Position()); }

float SteeringAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Object().Position();
    // The exchange hands over the previous point while storing this corner as the start of the
    // next leg.
    for (const Vec3& corner : m_route) distance += glm::distance(std::exchange(from, corner), corner);
    return distance;
}

void SteeringAgent::Stop() {
    m_route.clear();
    m_pace = 0;
}

void SteeringAgent::Tick() {
    // Clears the pace too, so the next walk speeds up from 0.
    if (m_route.empty()) return Stop();
    m_pace = MoveTowards(m_pace, Speed, Acceleration * Clock::DeltaTime());
    Vec3 position = Object().Position();
    if (m_pace > 0) TurnTowards(m_route.front() - position);

    float stride = m_pace * Clock::DeltaTime();
    // One stride may pass several corners: with 5 to go and a corner 2 away, 3 are left for the
    // next leg. Taking the corner's own position makes the arrival exact.
    while (!m_route.empty() && glm::distance(position, m_route.front()) <= stride) {
        stride -= glm::distance(position, m_route.front());
        position = m_route.front();
        m_route.pop_front();
    }
    Object().SetPosition(m_route.empty() ? position : MoveTowards(position, m_route.front(), stride));
}

void SteeringAgent::TurnTowards(Vec3 way) {
    // A purely vertical way has no heading, so the object keeps the one it has.
    if (way.x == 0 && way.z == 0) return;
    const float heading = Object().Euler().y;
    // Heading 0 looks along +z and 90 along +x. Adding the difference to the present heading,
    // rather than using the angle itself, lets the turn cross the point where angles wrap.
    const float wanted = heading + DeltaAngle(heading, std::atan2(way.x, way.z) * RadToDeg);
    Object().SetEuler({0, MoveTowards(heading, wanted, AngularSpeed * Clock::DeltaTime()), 0});
}

}  // namespace engine

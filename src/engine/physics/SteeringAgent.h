#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Walks its object over level ground to a point, turning to face the way it goes. Disabling it ends the walk.
class SteeringAgent : public Behaviour {
public:
    void Describe(Fields& fields) override;

    float Speed = 1;
    float AngularSpeed = 360;  // degrees a second
    float Acceleration = 1000;

    // Straight there, or by way of some corners.
    void SetDestination(Vec3 point, const std::vector<Vec3>& corners = {});
    // Where it was last sent; where it stands if it never was.
    Vec3 Destination() const;
    // Exactly 0 once it has arrived.
    float RemainingDistance() const;
    void Stop();

private:
    void Tick() override;
    void OnDeactivate() override { Stop(); }

    void TurnTowards(Vec3 way);

    std::deque<Vec3> m_route;
    std::optional<Vec3> m_destination;
    float m_pace = 0;
};

}  // namespace engine

#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace engine::Physics {

// Rays against every active collider of space on some layers, triggers included.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1000, LayerMask layers = LayerMask::All());
// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = 1000, LayerMask layers = LayerMask::All());

// Pulls every body of space that uses gravity, in world units a second each second: 9.81 downwards until a scene
// that needs its own sets it.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

// One fixed step of the bodies and contacts; the frame loop runs it every Clock::FixedStep of game time.
void Step();

}  // namespace engine::Physics

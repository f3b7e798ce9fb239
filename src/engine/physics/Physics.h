#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

// Rays against every active collider on some layers, triggers included.
namespace engine::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1000, LayerMask layers = LayerMask::All());
// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = 1000, LayerMask layers = LayerMask::All());

}  // namespace engine::Physics

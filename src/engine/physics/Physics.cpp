#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/scene/ActiveList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const Collider* collider : ActiveList<Collider>::All()) {
        if (!layers.Contains(collider->Object().Layer)) continue;
        if (auto hit = collider->Raycast(ray, nearest ? nearest->Distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    for (const Collider* collider : ActiveList<Collider>::All()) {
        if (!layers.Contains(collider->Object().Layer)) continue;
        if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;
struct Geometry;

// The shapes of the model on the same object, as they stand: on a skinned model it follows the bones. A ray hit
// tells the texture coordinate of the point that it hit. Either side of a triangle can be hit. Only rays meet it;
// bodies and triggers pass it by.
class MeshCollider : public Collider {
public:
    // The box around its corners.
    Volume WorldVolume() const override;
    bool MeetsOthers() const override { return false; }

private:
    std::optional<LocalHit> Intersect(Vec3 origin, Vec3 direction) const override;

    // Brings the corners up to date once the model or its limbs have moved.
    void Follow() const;

    mutable std::shared_ptr<const Mesh> m_mesh;
    mutable const Geometry* m_geometry = nullptr;
    mutable std::vector<Mat4> m_poses;    // of the limbs, in the object's space
    mutable std::vector<Vec3> m_corners;  // of each vertex, in the object's space
    mutable Vec3 m_low{0};
    mutable Vec3 m_high{0};
};

}  // namespace engine

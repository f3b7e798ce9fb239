#pragma once

#include <bitset>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The objects that an animator moves, with the pose each had before it was first moved. A copy keeps those rest poses,
// so a model cloned in the middle of a movement still knows how it stands.
class Rig {
public:
    using Posture = std::vector<Offsets>;  // by joint

    // Takes charge of these channels. What no clip names is left to others.
    void Claim(const Pose& pose);
    // Looks the objects up again before the next use.
    void Forget();
    // Puts every claimed channel back to rest and gives it up.
    void Release(SceneObject& root);

    Posture Rest() const { return Posture(m_joints.size(), Offsets{}); }
    void Add(const Pose& claimed, float weight, Posture& posture) const;
    void Apply(const Posture& posture, SceneObject& root);

private:
    struct Joint {
        int target = 0;
        std::bitset<Channel::Count> claimed;
        bool measured = false;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        Ref<SceneObject> object;

        bool ClaimsAny(Channel::Id first, int count) const;
        void Apply(const Offsets& offsets) const;
    };

    void Bind(SceneObject& root);

    std::vector<Joint> m_joints;
    std::vector<int> m_jointOfTarget;
    Ref<SceneObject> m_boundTo;
};

}  // namespace engine

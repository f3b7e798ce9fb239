#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Names the bones that a body or clothing model hangs on. Left empty, they are those that its shapes name.
class SmrBoneInfo : public Behaviour {
public:
    std::vector<std::string> BoneInfo;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    // The objects of these names at or below `skeleton`, in order; a name without one is skipped.
    std::vector<Ref<SceneObject>> FindBones(SceneObject& skeleton) const;
};

}  // namespace tuvo

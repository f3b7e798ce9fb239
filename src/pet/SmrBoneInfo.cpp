/*
 * Turns bone names, either configured or read from the model on the same object, into the matching
 * scene objects of a given skeleton.
 */
#include "pet/SmrBoneInfo.h"

#include "engine/render/ModelRenderer.h"

namespace tuvo {

REGISTER_BEHAVIOUR(SmrBoneInfo);

void SmrBoneInfo::Describe(Fields& fields) { fields.Add("BoneInfo", BoneInfo); }

void SmrBoneInfo::OnLoaded() {
    const Ref<ModelRenderer> renderer = Object().Get<ModelRenderer>();
    if (BoneInfo.empty() && renderer) BoneInfo = renderer->BoneNames();
}

std::vector<Ref<SceneObject>> SmrBoneInfo::FindBones(SceneObject& skeleton) const {
    std::vector<Ref<SceneObject>> bones;
    for (const std::string& name : BoneInfo) {
        // The root is compared first, so the skeleton object itself can count as a bone.
        const Ref<SceneObject> bone =
            skeleton.Name == name ? Ref<SceneObject>(skeleton) : skeleton.FindDescendant(name);
        if (bone) bones.push_back(bone);
    }
    return bones;
}

}  // namespace tuvo

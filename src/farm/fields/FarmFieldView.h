#pragma once

#include "farm/fields/FarmResourceMgr.h"

namespace engine {
class BoxCollider;
}

namespace tuvo {

// One plot on the screen: its ground, its crop, the water icon and short effects.
class FarmFieldView : public Behaviour {
public:
    int FieldId = 0;
    Event<int> OnFieldClick;

    FieldLook Look() const { return mFieldType; }
    void SetLook(FieldLook look);

    void SetCrop(int cropId, FarmCropStage stage);
    void RemoveCrop();
    void ShowWaterIcon(bool show);
    bool IsWaterIconActive() const { return mWaterIcon && mWaterIcon->ActiveSelf(); }
    // Without a duration the effect stays until the crop is removed.
    void PlayEffect(FarmEffectType type, float delay, float duration);

private:
    void OnCreate() override;
    void OnBegin() override;

    Routine ResizeCollider(Vec3 size);
    Routine ShowEffect(Ref<SceneObject> effect, float delay, float duration);

    FieldLook mFieldType = FieldLook::Default;
    Ref<BoxCollider> mCollider;
    Ref<SceneObject> mCrop;
    int mCropId = 0;
    FarmCropStage mStage = FarmCropStage::Raw;
    Ref<SceneObject> mWaterIcon;
    std::map<FarmEffectType, Ref<SceneObject>> mEffectGos;
};

}  // namespace tuvo

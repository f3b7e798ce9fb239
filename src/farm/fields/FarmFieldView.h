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

    FieldLook Look() const { return m_look; }
    void SetLook(FieldLook look);

    void SetCrop(int cropId, FarmCropStage stage);
    void RemoveCrop();
    void ShowWaterIcon(bool show);
    bool IsWaterIconActive() const { return m_waterIcon && m_waterIcon->ActiveSelf(); }
    // Without a duration the effect stays until the crop is removed.
    void PlayEffect(FarmEffectType type, float delay, float duration);

private:
    void OnCreate() override;
    void OnBegin() override;

    Routine ResizeCollider(Vec3 size);
    Routine ShowEffect(Ref<SceneObject> effect, float delay, float duration);

    FieldLook m_look = FieldLook::Default;
    Ref<BoxCollider> m_collider;
    Ref<SceneObject> m_crop;
    int m_cropId = 0;
    FarmCropStage m_stage = FarmCropStage::Raw;
    Ref<SceneObject> m_waterIcon;
    std::map<FarmEffectType, Ref<SceneObject>> m_effects;
};

}  // namespace tuvo

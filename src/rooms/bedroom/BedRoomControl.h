#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Draws the bedroom's night: the darkness, the lamp's glow and the letters that rise from the sleeping pet.
class BedRoomControl : public Behaviour {
public:
    static inline Ref<BedRoomControl> Instance;

    void Describe(Fields& fields) override;

    bool IsLightOn() const { return mIsLightOn; }
    void SwitchLight(bool isOn, bool isAnim);
    void ShowZzzEffect(bool show);

private:
    void OnCreate() override;

    Ref<SceneObject> LightMask;
    Ref<SceneObject> LightEffect;
    Ref<SceneObject> ZzzTemplate;
    Ref<SceneObject> ZzzEffect;
    Vec3 ZzzPosition{0.258f, 0.96f, 0.794f};
    bool mIsLightOn = true;
};

}  // namespace tuvo

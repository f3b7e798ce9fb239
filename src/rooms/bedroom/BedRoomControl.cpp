/*
 * Shows the bedroom as dark or lit and the sleeping letters as on or off, but decides neither:
 * BedroomState calls it with the outcome.
 */
#include "rooms/bedroom/BedRoomControl.h"

#include "engine/tween/Tweens.h"

namespace tuvo {

REGISTER_BEHAVIOUR(BedRoomControl);

void BedRoomControl::Describe(Fields& fields) {
    fields.Add("LightMask", LightMask).Add("LightEffect", LightEffect).Add("ZzzTemplate", ZzzTemplate);
    fields.Add("ZzzPosition", ZzzPosition);
}

void BedRoomControl::OnCreate() {
    Instance = this;
    SwitchLight(mIsLightOn, true);
    // The copy has to exist before ShowZzzEffect is first called.
    ZzzEffect = ZzzTemplate->Clone(Object());
    ZzzEffect->SetLayerRecursively(DefaultLayer);
    ZzzEffect->SetLocalPosition(ZzzPosition);
    ZzzEffect->Rotate({0, 180, 15});
    ShowZzzEffect(false);
}

void BedRoomControl::SwitchLight(bool isOn, bool isAnim) {
    // The mask is the darkness, so light means alpha 0.
    TweenAlpha::Begin(*LightMask, isAnim ? 0.2f : 0, isOn ? 0 : 1);
    mIsLightOn = isOn;
    LightEffect->SetActive(isOn);
}

void BedRoomControl::ShowZzzEffect(bool show) { ZzzEffect->SetActive(show); }

}  // namespace tuvo

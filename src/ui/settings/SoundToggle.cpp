/*
 * Keeps one on-off state: Init sets it silently, while OnToggle flips it and tells ToggleEvent's
 * listeners before the slide starts.
 */
#include "ui/settings/SoundToggle.h"

#include "engine/tween/Tweener.h"
#include "engine/widgets/Sprite.h"

namespace tuvo {

REGISTER_BEHAVIOUR(SoundToggle);

void SoundToggle::Describe(Fields& fields) {
    fields.Add("BgSprite", BgSprite).Add("SliderSprite", SliderSprite).Optional("Slide", Slide);
    fields.Add("onBg", onBg).Add("offBg", offBg).Add("onFg", onFg).Add("offFg", offFg);
    fields.Handler("OnToggle", this, &SoundToggle::OnToggle).Handler("ToggleFinish", this, &SoundToggle::ToggleFinish);
}

void SoundToggle::Init(bool enable) {
    mEnable = enable;
    SliderSprite->Object().SetActive(enable);
}

void SoundToggle::OnToggle() {
    Init(!mEnable);
    ToggleEvent(mEnable);
    // The tween is an optional field, so a switch without one still flips and reports.
    if (Slide) Slide->Restart();
}

// Reads the state at the moment of the call.
void SoundToggle::ToggleFinish() {
    BgSprite->SetSpriteName(mEnable ? onBg : offBg);
    SliderSprite->SetSpriteName(mEnable ? onFg : offFg);
}

}  // namespace tuvo

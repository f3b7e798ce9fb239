/*
 * Draws a two-state switch and turns a click into the `ToggleAddOn` action, ignoring further
 * clicks until `SetSwitchState` is called.
 */
#include "decor/edit/CommonItemToggle.h"

#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "engine/widgets/Sprite.h"

namespace tuvo {
namespace {

constexpr const char* OnBg = "Clothes_9bg_on_01";
constexpr const char* OffBg = "Clothes_9bg_off_01";
constexpr const char* OnSlider = "button27_y";
constexpr const char* OffSlider = "button26_y";

}  // namespace

REGISTER_BEHAVIOUR(CommonItemToggle);

void CommonItemToggle::Describe(Fields& fields) {
    fields.Add("BgSprite", BgSprite).Add("SliderSprite", SliderSprite).Add("Travel", Travel);
}

void CommonItemToggle::OnClick() {
    if (!canToggle) return;
    AudioManager::PlayClick();
    // Locked before the action is fired: a handler may answer at once through `SetSwitchState`,
    // and locking afterwards would undo its release.
    canToggle = false;
    GameStateManager::Instance().FireAction(GameAction::ToggleAddOn);
}

void CommonItemToggle::SetSwitchState(bool enabled) {
    mEnable = enabled;
    canToggle = true;
    SliderSprite->SetSpriteName(enabled ? OnSlider : OffSlider);
    // With a `Travel` of 20 the slider stands at x = 20 when on and at -20 when off.
    SliderSprite->Object().SetLocalPosition({enabled ? Travel : -Travel, 0, 0});
    SetBg(enabled);
}

void CommonItemToggle::SetBg(bool enable) { BgSprite->SetSpriteName(enable ? OnBg : OffBg); }

}  // namespace tuvo

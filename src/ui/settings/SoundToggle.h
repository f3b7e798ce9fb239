#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
class Tweener;
}  // namespace engine

namespace tuvo {

// An on-off switch. The knob shows while it is on; the sprites follow only at the end of its slide.
class SoundToggle : public Behaviour {
public:
    Event<bool> ToggleEvent;

    void Describe(Fields& fields) override;
    void Init(bool enable);
    void OnToggle();
    void ToggleFinish();

private:
    Ref<Sprite> BgSprite;
    Ref<Sprite> SliderSprite;
    Ref<Tweener> Slide;
    std::string onBg = "setting_bg_04";
    std::string offBg = "setting_bg_05";
    std::string onFg = "Clothes_bg_on_02";
    std::string offFg = "Clothes_bg_off_02";
    bool mEnable = false;
};

}  // namespace tuvo

#pragma once

#include "engine/widgets/touch/TouchBehaviour.h"
#include "framework/Prelude.h"

namespace engine {
class Sprite;
}

namespace tuvo {

// The switch that puts the selected item into use or takes it out. After a click it rests until it is told the
// outcome.
class CommonItemToggle : public TouchBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetSwitchState(bool enabled);
    void SetBg(bool enable);
    void ToggleFinish() { SetSwitchState(mEnable); }

private:
    Ref<Sprite> BgSprite;
    Ref<Sprite> SliderSprite;
    // How far the slider lies from the middle: to the right when on.
    float Travel = 0;
    bool mEnable = false;
    bool canToggle = true;
};

}  // namespace tuvo

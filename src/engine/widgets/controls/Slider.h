#pragma once

#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchBehaviour.h"

namespace engine {

// A value from 0 to 1 shown as the fill of a sprite and the place of a thumb. The player can drag it unless the
// widget says touch="false", which makes it a progress bar.
class Slider : public TouchBehaviour {
public:
    Event<float> Changed;
    HandlerCall Change;
    Ref<Sprite> Foreground;
    Ref<SceneObject> Thumb;

    void Describe(Fields& fields) override;

    float Amount() const { return m_amount; }
    void SetAmount(float amount);

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 pixels) override;

private:
    void OnCreate() override;
    void FollowTouch();
    void Show();

    float m_amount = 0;
};

}  // namespace engine

#pragma once

#include "engine/widgets/Widget.h"
#include "engine/widgets/touch/TouchBehaviour.h"

namespace engine {

// Makes its object's widget give way under the finger. What a click does is up to the widget's click="...", the
// object's other behaviours and the listeners of `Clicked`.
class Button : public TouchBehaviour {
public:
    Event<> Clicked;
    float PressedScale = 0.92f;
    // The colour that tints `Target` while a finger holds the button; white leaves it as it is.
    Color PressedColor = Color::White();
    // The picture that `PressedColor` tints: the button's own widget unless the content names another.
    Ref<Widget> Target;

    void Describe(Fields& fields) override;

    // A button that is not interactable is grey and takes no touches.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    void OnPress(bool pressed) override;
    void OnClick() override { Clicked(); }

private:
    void Tick() override;
    void OnDeactivate() override;

    void Restore();

    bool m_pressed = false;
    float m_scale = 1;
    // While a press tints a picture: which one, and the tint that the press covers.
    Ref<Widget> m_tinted;
    Color m_restingTint;
};

}  // namespace engine

#pragma once

#include "engine/widgets/touch/TouchBehaviour.h"

namespace engine {

// Makes its object's widget give way under the finger. What a click does is up to the widget's click="...", the
// object's other behaviours and the listeners of `Clicked`.
class Button : public TouchBehaviour {
public:
    Event<> Clicked;
    float PressedScale = 0.92f;

    void Describe(Fields& fields) override;

    // A button that is not interactable is grey and takes no touches.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    void OnPress(bool pressed) override { m_pressed = pressed; }
    void OnClick() override { Clicked(); }

private:
    void Tick() override;
    void OnDeactivate() override;

    bool m_pressed = false;
    float m_scale = 1;
};

}  // namespace engine

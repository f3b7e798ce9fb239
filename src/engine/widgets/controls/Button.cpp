/*
 * Answers a press in two ways: OnPress changes the tint at once, while Tick moves the scale
 * towards its goal step by step and writes it to the widget's VisualScale. Restore ends the tint
 * on release or deactivation. The object must carry a widget.
 */
#include "engine/widgets/controls/Button.h"

#include "engine/widgets/Widget.h"

namespace engine {

// The default way from 1 to 0.92 takes 0.08 / 1.6 = 0.05 seconds.
static constexpr float ScalePerSecond = 1.6f;

REGISTER_BEHAVIOUR(Button);

void Button::Describe(Fields& fields) {
    fields.Add("PressedScale", PressedScale).Add("PressedColor", PressedColor).Optional("Target", Target);
}

void Button::OnPress(bool pressed) {
    m_pressed = pressed;
    if (!pressed) return Restore();
    // A second press before the release must not save the pressed colour as the resting tint.
    if (PressedColor == Color::White() || m_tinted) return;
    m_tinted = Target ? Target : Object().Get<Widget>();
    m_restingTint = m_tinted->Tint;
    m_tinted->Tint = PressedColor.WithAlpha(PressedColor.a * m_restingTint.a);
}

// Gives back the tint of before the press, keeping any alpha that a fade set meanwhile.
void Button::Restore() {
    if (m_tinted) m_tinted->Tint = m_restingTint.WithAlpha(m_tinted->Tint.a);
    m_tinted = {};
}

bool Button::Interactable() const { return Object().Get<Widget>()->Touchable(); }

void Button::SetInteractable(bool interactable) {
    Widget& widget = *Object().Get<Widget>();
    widget.SetTouchable(interactable);
    widget.Greyed = !interactable;
}

void Button::Tick() {
    const float goal = m_pressed ? PressedScale : 1;
    if (m_scale == goal) return;
    m_scale = MoveTowards(m_scale, goal, ScalePerSecond * Clock::UnscaledDeltaTime());
    Object().Get<Widget>()->VisualScale = m_scale;
}

void Button::OnDeactivate() {
    m_pressed = false;
    Restore();
    m_scale = 1;
    if (const Ref<Widget> widget = Object().Get<Widget>()) widget->VisualScale = 1;
}

}  // namespace engine

/*
 * Maps a touch from the sprite's local x to an amount, which SetAmount clamps, stores and shows
 * before it notifies, so listeners find the new state in place. Foreground must be set by the time
 * OnCreate runs, as Show uses it.
 */
#include "engine/widgets/controls/Slider.h"

#include "engine/widgets/touch/TouchRouter.h"

namespace engine {

REGISTER_BEHAVIOUR(Slider);

void Slider::Describe(Fields& fields) {
    fields.Add("Amount", m_amount).Add("Foreground", Foreground).Optional("Thumb", Thumb).Optional("Change", Change);
}

void Slider::OnCreate() { Show(); }

void Slider::SetAmount(float amount) {
    // Compares after clamping, so dragging on beyond an end does not notify again.
    if (Clamp01(amount) == m_amount) return;
    m_amount = Clamp01(amount);
    Show();
    Changed(m_amount);
    Change({m_amount});
}

void Slider::OnPress(bool pressed) {
    if (pressed) FollowTouch();
}

void Slider::OnDrag(Vec2) { FollowTouch(); }

void Slider::FollowTouch() {
    const Rect track = Foreground->LocalRect();
    if (const auto point = TouchRouter::LocalPoint(Foreground->Object(), TouchRouter::LastPosition())) {
        SetAmount(InverseLerp(track.x, track.Max().x, point->x));
    }
}

void Slider::Show() {
    Foreground->Fill = FillMode::Horizontal;
    Foreground->FillAmount = m_amount;
    if (!Thumb) return;
    const Rect track = Foreground->LocalRect();
    Vec3 position = Thumb->LocalPosition();
    // Both positions are local, so thumb and sprite need the same parent. A sprite at 10 with a
    // track from -50, 100 wide, and amount 0.25 gives 10 - 50 + 25 = -15.
    position.x = Foreground->Object().LocalPosition().x + track.x + track.width * m_amount;
    Thumb->SetLocalPosition(position);
}

}  // namespace engine

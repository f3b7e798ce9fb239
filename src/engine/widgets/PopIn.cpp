/*
 * Scales the widget from 0.8 to 1 within 0.2 seconds of unscaled time, passing full size on the
 * way.
 */
#include "engine/widgets/PopIn.h"

#include "engine/widgets/Widget.h"

namespace engine {

static constexpr float Duration = 0.2f;
static constexpr float StartScale = 0.8f;

REGISTER_BEHAVIOUR(PopIn);

void PopIn::OnActivate() {
    m_elapsed = 0;
    Object().Get<Widget>()->VisualScale = StartScale;
}

void PopIn::Tick() {
    if (m_elapsed >= Duration) return;
    m_elapsed += Clock::UnscaledDeltaTime();
    const float left = 1 - Clamp01(m_elapsed / Duration);
    // Halfway this is 1.1875, a scale of 1.0375; at the end it is exactly 1.
    const float overshooting = 1 - left * left * (3.5f * left - 2.5f);
    Object().Get<Widget>()->VisualScale = 1 + (StartScale - 1) * (1 - overshooting);
}

}  // namespace engine

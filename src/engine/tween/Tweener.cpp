/*
 * Plays enabled tweeners on unscaled time. StepAll steps the active ones; Step moves the factor,
 * and Sample turns it into a pose through the easing, the curve and OnUpdate. Factor and direction
 * outlast disabling, so Play can go on from there.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

const bool registered = Frame::AddSystem(Frame::Phase::Tweens, &Tweener::StepAll);

}  // namespace

void Tweener::Describe(Fields& fields) {
    fields.Add("Duration", Duration).Add("Delay", Delay).Add("Style", Style).Add("Easing", Easing);
    fields.Add("Curve", Curve).Add("Finished", m_finishedCall);
}

void Tweener::Play(bool forward) {
    m_forward = forward;
    SetEnabled(true);
    Sample(m_factor);
}

void Tweener::Restart() {
    m_forward = true;
    ResetToBeginning();
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    m_waited = 0;
    Sample(m_forward ? 0 : 1);
}

void Tweener::Sample(float factor) {
    m_factor = Clamp01(factor);
    OnUpdate(CurveAt(Curve, Eased(Easing, m_factor)));
}

void Tweener::OnActivate() { ActiveList<Tweener>::Add(this); }

void Tweener::OnDeactivate() {
    ActiveList<Tweener>::Remove(this);
    // The delay counts afresh at the next activation.
    m_waited = 0;
}

void Tweener::StepAll() {
    for (const Ref<Tweener>& tween : ActiveList<Tweener>::Snapshot()) {
        // An earlier tweener's handler may have destroyed or disabled this one since the snapshot.
        if (tween && tween->IsActive()) Stage::Guard(*tween, [&] { tween->Step(Clock::UnscaledDeltaTime()); });
    }
}

void Tweener::Step(float seconds) {
    m_waited += seconds;
    if (m_waited < Delay) return Sample(m_factor);
    // The small extra keeps rounding from leaving the last step just short of the end. Without a
    // duration, one step covers everything.
    const float step = Duration > 0 ? seconds / Duration + 1e-6f : 1;
    const float factor = m_factor + (m_forward ? step : -step);
    if (factor > 0 && factor < 1) return Sample(factor);

    if (Style == TweenStyle::Loop) return Sample(Repeat(factor, 1));
    if (Style == TweenStyle::PingPong) {
        m_forward = !m_forward;
        return Sample(PingPong(factor, 1));
    }
    Sample(factor);
    // Disabled before the handlers run, so one that plays the tweener again is not undone.
    SetEnabled(false);
    m_finishedCall();
    Finished();
}

}  // namespace engine

/*
 * Times the sparkle of a ride, and reports once per entry into a ride's animation state that it
 * has played through.
 */
#include "farm/park/RideEffects.h"

#include "core/Main.h"
#include "framework/EventBus.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ParkEquilEffect);
REGISTER_STATE_BEHAVIOUR(KursaaAnimationStaus);

void ParkEquilEffect::Describe(Fields& fields) { fields.Add("Effect", Effect).Add("Delay", Delay); }

void ParkEquilEffect::Play(bool click) {
    Effect->SetActive(true);
    // A tap keeps the sparkle half a second longer: a `Delay` of 2 gives 2.5 seconds.
    CallLater("Stop", Delay + (click ? 0.5f : 0), {this, &ParkEquilEffect::Stop});
}

void KursaaAnimationStaus::OnUpdate(Animator&, const AnimatorState& state) {
    // The time is tested first, so the flag is used up only after a full run; the other way round,
    // the first frame would spend it.
    if (state.NormalizedTime <= 1 || !std::exchange(m_first, false)) return;
    if (Main::Instance) Main::Instance->EventBus->FireEvent(EventId::PRK_ROLE_KUSSA);
}

}  // namespace tuvo

/*
 * Takes a blob of foam from swelling up, through rubbing, to being rinsed away. Isliving is set
 * while it appears or grows and holds off further rubs; Isdying marks the rinse, after which
 * neither rubbing nor a second rinse has any effect. The end is reported to ShowerControl before
 * the object is destroyed.
 */
#include "rooms/bathroom/FoamControl.h"

#include "progression/guide/GuideManager.h"
#include "rooms/PetCare.h"
#include "rooms/bathroom/ShowerControl.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FoamControl);
REGISTER_BEHAVIOUR(BubbleDisappear);
REGISTER_BEHAVIOUR(BathRoomWashEffect);

void Lather::Describe(Fields& fields) { fields.Add("MinScale", MinScale).Add("MaxScale", MaxScale); }

// One random number serves all three axes, so the blob keeps its proportions.
Routine Lather::Swell(float speed) { return ScaleTo(Vec3(Random::Range(MinScale, MaxScale)), speed); }

Routine Lather::ScaleTo(Vec3 scale, float speed, float sinkSpeed) {
    const Vec3 from = Object().LocalScale();
    // Speed is progress per second: at 5 the change takes about 0.2 s.
    for (float progress = 0; progress < 1;) {
        progress += speed * Clock::DeltaTime();
        Object().SetLocalScale(Lerp(from, scale, progress));
        if (sinkSpeed > 0) Object().SetPosition(Object().Position() - Vec3(0, sinkSpeed * Clock::DeltaTime(), 0));
        co_await NextFrame();
    }
}

Routine Lather::Wobble(float speed, float angle) {
    for (float phase = 0; phase < angle;) {
        phase += speed * Clock::DeltaTime();
        // Adds to the current scale each frame. With a speed of 22 and an angle of 4 pi this lasts
        // about 0.57 s, two waves, the second with twice the push.
        Object().SetLocalScale(Object().LocalScale() + std::sin(phase) * (phase > angle / 2 ? 0.03f : 0.015f));
        co_await NextFrame();
    }
}

void FoamControl::Describe(Fields& fields) {
    Lather::Describe(fields);
    fields.Add("DisappearTime", DisappearTime).Add("NeedBubble", NeedBubble);
}

void FoamControl::OnBegin() {
    Object().SetLocalScale(0);
    // A foam may be rinsed before it begins; Appear would then fight Disappear over the scale.
    if (!Isdying) StartRoutine(Appear());
}

Routine FoamControl::Appear() {
    co_await Swell(5);
    co_await Wobble(22, 4 * Pi);
    if (Random::Value() <= 0.4f && NeedBubble && ShowerControl::Instance) {
        Bubble = ShowerControl::Instance->Bubble->Clone();
        Bubble->SetPosition(Object().Position());
        Bubble->SetActive(true);
    }
    // Isliving starts out true, so rubs are refused until this point.
    Isliving = false;
}

void FoamControl::Rub() {
    // The limit is tested before growing, so the last growth may pass it: 0.95 becomes 1.045, and
    // then no more.
    if (!Isliving && !Isdying && Object().LocalScale().x < 1) StartRoutine(Grow());
}

Routine FoamControl::Grow() {
    Isliving = true;
    if (Bubble) PetCare::Replay(*Bubble);
    co_await ScaleTo(Object().LocalScale() * 1.1f, 5);
    // About half the time the flag stays set, and this foam never grows again.
    Isliving = Random::Value() > 0.5f;
}

void FoamControl::Shower(float offset) {
    // Water time adds up over separate splashes, as nothing restores it.
    if ((DisappearTime -= Clock::DeltaTime()) < 0) Rinse(offset);
}

void FoamControl::Rinse(float offset) {
    if (std::exchange(Isdying, true)) return;
    // Appear or Grow would otherwise go on writing the scale during the rinse.
    StopAllRoutines();
    StartRoutine(Disappear(offset));
}

Routine FoamControl::Disappear(float offset) {
    if (Bubble) {
        PetCare::Replay(*Bubble);
        Bubble->Get<BubbleDisappear>()->DelayToDestroy();
    }
    // The random part keeps neighbouring foams from vanishing together: an offset of 0.5 gives a
    // wait of 0.6 to 0.8 s.
    co_await Seconds(Random::Range(0.1f, 0.3f) + offset);
    co_await ScaleTo(Vec3(0), 2.4f, 0.25f);
    Vanish();
}

// Routines stop when a window hides the pet, and a foam must not stay half rinsed for good.
void FoamControl::OnDeactivate() {
    if (Isdying) Vanish();
}

void FoamControl::Vanish() {
    // Cleared first, so that a deactivation during the destruction can't run Vanish a second time.
    Isdying = false;
    if (ShowerControl::Instance) ShowerControl::Instance->OnFoamGone(this);
    Object().Destroy();
}

void BathRoomWashEffect::OnBegin() {
    if (GuideManager::Instance().IsGuiding()) Object().SetActive(false);
}

}  // namespace tuvo

/*
 * Turns a held finger into a point for the pet to look at, and pokes into reactions. HandleTouch
 * measures the stay and chooses targets, OnUpdate glides LookAtPosition to them, and LookAround
 * tells whether the gaze applies. Pokes that arrive while the pet can't respond are dropped.
 */
#include "rooms/TuvoSceneController.h"

#include "core/TimerManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/render/Camera.h"
#include "pet/OwnPet.h"
#include "rooms/PetCare.h"

namespace tuvo {

namespace {

constexpr int LookLayer = 1;

std::optional<Vec3> PointOnLookPlane(Vec3 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenRay(screenPoint);
    // Solves the ray for the plane's z: from z = 5 with a direction of z = -0.8, (1 - 5) / -0.8 =
    // 5 units along. A parallel ray gives no finite distance and a plane behind the camera a
    // negative one; neither yields a point.
    const float distance = (TuvoSceneController::DEFAULT_FOCUS_POSITION.z - ray.Origin.z) / ray.Direction.z;
    return std::isfinite(distance) && distance > 0 ? std::optional(ray.PointAt(distance)) : std::nullopt;
}

}  // namespace

void TuvoSceneController::OnEnter() {
    Pet().OnGameStateEnter(Level);
    Pet().TuvoSlotController->Dirt = Dirt;
    PetCare::TakeTouchLayer(LookLayer, {this, &TuvoSceneController::HandleTouch});
}

void TuvoSceneController::OnExit(bool unload) {
    if (unload) Pet().Unload();
}

void TuvoSceneController::OnUpdate() {
    // Once the time is up this stops writing LookAtPosition, which leaves HandleTouch free to set
    // it directly.
    if (mTransitionTime > TRANSITION_DURATION || mSourcePosition == mTargetPosition) return;
    mTransitionTime += Clock::DeltaTime();
    LookAtPosition = Lerp(mSourcePosition, mTargetPosition, mTransitionTime / TRANSITION_DURATION);
}

bool TuvoSceneController::HandleTouch(const TouchData& touch) {
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
        EaseFocusTo(DEFAULT_FOCUS_POSITION);
        // The finger and its time are cleared only after the glide back, so LookAround can stay
        // true while the eyes return.
        TimerManager::StartTimer({this, &TuvoSceneController::StopLookAt}, TRANSITION_DURATION);
        return false;
    }
    if (touch.Phase == TouchPhase::Began) {
        LookAtFingerId = touch.FingerId;
        IsStartLookAt = false;
    }
    StayTime += Clock::DeltaTime();
    if (!HasFingerStayed()) return false;

    if (!IsStartLookAt) {
        StartLookAt(touch.Position);
        // A start made on Began doesn't count, so the next event aims again.
        IsStartLookAt = touch.Phase != TouchPhase::Began;
    } else if (StayTime > STAY_TIME_NEED + TRANSITION_DURATION) {
        LookAtPosition = PointOnLookPlane(touch.Position).value_or(LookAtPosition);
    }
    return false;
}

void TuvoSceneController::StartLookAt(Vec3 screenPoint) {
    const std::optional<Vec3> point = PointOnLookPlane(screenPoint);
    if (!point) return;
    // Zero means that nothing was looked at yet; without this the gaze would sweep in from the
    // origin.
    if (LookAtPosition == Vec3(0)) LookAtPosition = DEFAULT_FOCUS_POSITION;
    EaseFocusTo(*point);
    // A reset still pending from the last release would cut this gaze short.
    TimerManager::StopTimer(Callback{this, &TuvoSceneController::StopLookAt});
}

void TuvoSceneController::EaseFocusTo(Vec3 target) {
    // Starting from the present point lets a new target interrupt a glide without a jump.
    mSourcePosition = LookAtPosition;
    mTargetPosition = target;
    mTransitionTime = 0;
}

void TuvoSceneController::StopLookAt() {
    StayTime = 0;
    LookAtFingerId = -1;
}

bool TuvoSceneController::LookAround() const {
    return HasFingerStayed() && Pet().IsCharacterAttributeSet(AbstractCharacterController::Attribute::CanLook);
}

bool TuvoSceneController::CanRespondToTouches() const {
    return Pet().IsCharacterAttributeSet(AbstractCharacterController::Attribute::CanRespondTouchs);
}

void TuvoSceneController::SetPoke(Poke poke) { Pet().SetPoke(poke); }

void TuvoSceneController::Answer(Poke poke) {
    if (CanRespondToTouches()) SetPoke(poke);
}

void TuvoSceneController::OnHeadPoke() {
    if (!CanRespondToTouches()) return;
    SetPoke(Poke::PokeHeadRecover);
    Pet().ResetPokeHeadFellDown();
    // The first two pokes only recover; from the third on the fall is set, until ResetHeadPoke.
    if (++HeadPokeCount > 2) Pet().SetPokeFall(true);
}

}  // namespace tuvo

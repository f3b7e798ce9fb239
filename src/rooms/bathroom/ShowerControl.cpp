/*
 * Turns finger touches in the bathroom into washing. HandleTouch casts a ray to pick up the soap
 * or the shower head; soap strokes then rub old foam or add new, and each new piece raises the
 * wash progress until the pet is fully clean. Tick lets a second value trail that progress, which
 * keeps a showering period open in the game logic, and CloseWash ends it. The held head rinses the
 * pieces under its water, and OnFoamGone takes them off FoamList. Init has to run before play, and
 * ExitShower settles the wash before it clears the room.
 */
#include "rooms/bathroom/ShowerControl.h"

#include "data/audio/AudioManager.h"
#include "economy/PurchaseManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/tween/Tweens.h"
#include "pet/OwnPet.h"
#include "platform/Analytics.h"
#include "rooms/PetCare.h"
#include "rooms/bathroom/FoamControl.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ShowerControl);

namespace {

constexpr int PropLayer = 3;
constexpr float SoapDistance = 1.1f;
constexpr float FoamSpacingSquared = 0.009f;
// The frames a second that the foam's spacing was tuned at, and the most pieces a stalled frame's move is cut into.
constexpr float TunedFramesPerSecond = 30;
constexpr int MostRubPieces = 10;
constexpr float NozzleOffset = -0.1f;
constexpr int WashReward = 100;
constexpr std::string_view SoapReturn = "SoapReturn";
constexpr std::string_view ShowerReturn = "ShowerReturn";

bool IsShowering() { return Needs().GroomingState() == MainGameLogic::GroomingStateEnum::Showering; }

// Hands the best distance so far to the next cast as its limit, so a later hit replaces an earlier
// one only within that range. Null colliders are skipped, and an empty list gives no hit.
std::optional<RayHit> getClosestColliderReturnRaycastHit(const Ray& ray, const std::vector<Ref<Collider>>& colliders) {
    std::optional<RayHit> nearest;
    for (const Ref<Collider>& collider : colliders) {
        const float limit = nearest ? nearest->Distance : std::numeric_limits<float>::max();
        if (const auto hit = collider ? collider->Raycast(ray, limit) : std::nullopt) nearest = hit;
    }
    return nearest;
}

// Caps the length and keeps the direction: with a limit of 90, a vector of length 120 comes back
// at 90 and one of length 40 unchanged.
Vec3 Limited(Vec3 vector, float length) { return MoveTowards(Vec3(0), vector, length); }

}  // namespace

void ShowerControl::Describe(Fields& fields) {
    fields.Add("Shower", Shower).Add("Soap", Soap).Add("SoapParticle", SoapParticle).Add("FoamObj", FoamObj);
    fields.Add("ShowerWater", ShowerWater).Add("WaterParticle", WaterParticle).Add("Bubble", Bubble);
    fields.Add("FlashEffect", FlashEffect)
        .Add("FlashCleanEffect", FlashCleanEffect)
        .Add("GetGoldEffect", GetGoldEffect);
    fields.Add("AudioSrc", AudioSrc).Optional("TuvoShadow", TuvoShadow).Add("SoapResetTime", SoapResetTime);
    fields.Add("SoapStartPosition", SoapStartPosition).Add("SoapStartScale", SoapStartScale);
    fields.Add("SoapStartRotation", SoapStartRotation).Add("ShowerStartPosition", ShowerStartPosition);
    fields.Add("ShowerHiddenPosition", ShowerHiddenPosition).Add("ShowerHoldOffset", ShowerHoldOffset);
    fields.Add("PeeingPosition", PeeingPosition).Add("WaitingPosition", WaitingPosition);
}

void ShowerControl::OnCreate() {
    Instance = this;
    PetCare::TakeTouchLayer(PropLayer, {this, &ShowerControl::HandleTouch});
}

void ShowerControl::OnBegin() {
    const float cleanliness = Needs().BodyCleanliness;
    // The dirtier the pet, the more foam it takes. The gap is cut to a whole number and divided as
    // one: a gap of 31.9 gives 31 / 3 + 7 = 17 pieces, and a gap of 0 still gives 7.
    NumberOfFoamsToClean = static_cast<int>(MainGameLogic::MeterMax - cleanliness) / 3 + 7;
    FullyClean = cleanliness >= MainGameLogic::MeterMax;
}

void ShowerControl::OnRelease() { PetCare::DropTouchLayer(PropLayer); }

void ShowerControl::Init() {
    Soap->SetPosition(SoapStartPosition);
    Soap->SetLocalScale(SoapStartScale);
    Soap->SetLocalEuler(SoapStartRotation);
    Shower->SetLocalPosition(ShowerHiddenPosition);
    SoapParticle->SetActive(false);
    ShowerWater->SetActive(false);
    CanDoShower = true;
    HidingShower = true;
    // Kept as a share of the full meter, so that CountFoam can subtract it from the progress.
    StartBodyCleanliness = Needs().BodyCleanliness / MainGameLogic::MeterMax;
}

void ShowerControl::ExitShower() {
    StopAllRoutines();
    // Fingers go on moving until the next scene is there.
    PetCare::DropTouchLayer(PropLayer);
    SettleWash();
    DeleteAllFoam();
    PeeingEndExit();
    FlashEffect->SetActive(false);
    Pet().Data()->OpenNormalCollider(true);
}

void ShowerControl::Tick() {
    // A pause of the game ends all grooming, but the pet is still on the toilet.
    if (IsPeeing && !Needs().IsGrooming()) Needs().OnPeeStart();
    // The flag is cleared as it is read, so every frame needs a new move to count as rubbing.
    if (isHoldSoap && !std::exchange(m_soapMoved, false)) RestSoap();
    if (CurrentShoweringValue == TargetShoweringValue) return CloseWash();
    // Half the range a second: a jump of 0.1 in the progress keeps the period open for about 0.2
    // seconds.
    CurrentShoweringValue = MoveTowards(CurrentShoweringValue, TargetShoweringValue, 0.5f * Clock::DeltaTime());
    if (!IsShowering()) Needs().OnShoweringStart();
    // The game logic gets the real progress, not the trailing copy, which only times the end of
    // the period.
    Needs().OnShower(TargetShoweringValue);
}

// Leaves the trailing value alone, so Tick can open the period again while it still lags. Does
// nothing outside a showering period.
void ShowerControl::CloseWash() {
    if (!IsShowering()) return;
    if (CurrentShoweringValue != TargetShoweringValue) Needs().OnShower(TargetShoweringValue);
    Needs().OnShoweringEnd();
}

// Closes the wash for good: no lagging progress opens it again.
void ShowerControl::SettleWash() {
    // Progress may still be undelivered with no grooming period open. CloseWash would then return
    // early, so one is opened for it.
    if (CurrentShoweringValue != TargetShoweringValue && !Needs().IsGrooming()) Needs().OnShoweringStart();
    CloseWash();
    CurrentShoweringValue = TargetShoweringValue;
}

bool ShowerControl::HandleTouch(const TouchData& touch) {
    if (IsPeeing || Needs().IsSleeping()) return false;
    const Ray ray = Camera::Main()->ScreenRay(touch.Position);
    switch (touch.Phase) {
        // Remembering the finger here makes the first move start at the touch and not where an
        // earlier stroke ended.
        case TouchPhase::Began: m_soapFinger = touch.Position; return PickUpProp(ray);
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // The water runs on under a resting finger, while soap needs a real move to lather.
            if (isHoldShower) DoShowering(ray);
            if (isHoldSoap && touch.Phase == TouchPhase::Moved) {
                m_soapMoved = true;
                RubSoapTo(touch.Position);
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // Has to come before ReleaseSoap, which clears the flag.
            if (isHoldSoap) PetCare::ReportTask(DailyTaskID::Shower);
            ReleaseSoap();
            ReleaseShower();
            break;
    }
    return false;
}

// Returns true for whatever the ray hits on the default layer, not just for the two props.
bool ShowerControl::PickUpProp(const Ray& ray) {
    const auto hit = Physics::Raycast(ray, 10, {1u << DefaultLayer});
    if (!hit) return false;
    const SceneObject* prop = &hit->Target->Object();
    if (Soap == prop) PickUpSoap(ray);
    if (Shower == prop) PickUpShower();
    return true;
}

void ShowerControl::PickUpSoap(const Ray& ray) {
    isHoldSoap = true;
    Analytics::Report(UmengEvents::ev_feizao_1052);
    // Stays off until ResetSoapPosition has finished, so the soap cannot be picked up on its way
    // back.
    Soap->Get<Collider>()->SetEnabled(false);
    Soap->Get<TweenScale>()->SetEnabled(false);
    Soap->SetLocalScale(0.5f);
    Soap->SetPosition(ray.PointAt(SoapDistance));
    Pet().Data()->OpenNormalCollider(false);
    // Only the first pick-up after Init brings the head down from hiding.
    if (std::exchange(HidingShower, false)) StartRoutine(ShowerReturn, ResetShowerPosition());
    ReleaseShower();
}

void ShowerControl::PickUpShower() {
    isHoldShower = true;
    Analytics::Report(UmengEvents::ev_pengtou_1053);
    // The first descent from hiding leaves the head's collider as it was, so the head may be
    // caught while the routine runs; both would then set its position.
    StopRoutine(ShowerReturn);
    Shower->Get<Collider>()->SetEnabled(false);
    ShowerWater->SetActive(true);
    WaterParticle->StartLifetime = GetWaterLifeTime();
    ReleaseSoap();
}

void ShowerControl::ReleaseSoap() {
    // Makes a release without a hold do nothing, so callers can release both props without asking
    // which is held.
    if (!std::exchange(isHoldSoap, false)) return;
    CloseWash();
    StartRoutine(SoapReturn, ResetSoapPosition());
    SoapParticle->SetActive(false);
    // With foam left on the pet, the collider waits for OnFoamGone to see the last piece go.
    if (!HasFoam()) Pet().Data()->OpenNormalCollider(true);
    StopLathering();
}

void ShowerControl::ReleaseShower() {
    if (!std::exchange(isHoldShower, false)) return;
    ShowerWater->SetActive(false);
    StartRoutine(ShowerReturn, ResetShowerPosition());
    Pet().Animator->SetBool("isShoweringWater", false);
    AudioSrc->Stop();
}

Routine ShowerControl::ResetSoapPosition() {
    const Vec3 position = Soap->Position();
    const Vec3 scale = Soap->LocalScale();
    const Quat rotation = Soap->LocalRotation();
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // With the default 0.3 seconds, a frame of 0.03 adds a tenth. The blend runs from the
        // values saved above, not from the soap's current ones, so its pace is even.
        progress += Clock::DeltaTime() / SoapResetTime;
        Soap->SetPosition(Lerp(position, SoapStartPosition, progress));
        Soap->SetLocalScale(Lerp(scale, SoapStartScale, progress));
        Soap->SetLocalRotation(Slerp(rotation, FromEuler(SoapStartRotation), progress));
    }
    Soap->Get<Collider>()->SetEnabled(true);
    Soap->Get<TweenScale>()->SetEnabled(true);
}

// The head bounces on its hose, then settles.
Routine ShowerControl::ResetShowerPosition() {
    // Longer steps would make the spring swing up instead of down.
    const auto step = [] { return std::min(Clock::DeltaTime(), 0.05f); };
    Vec3 position = Shower->Position();
    Vec3 velocity = (ShowerStartPosition - position) * 75.0f * step();
    float time = 0;
    // The time limit ends only a slow head that is still away from its place; a fast one swings on
    // whatever the time. Testing distance as well as speed keeps the loop from stopping at a
    // turning point, where the speed is near zero.
    while (glm::length(velocity) > 0.05f || (glm::distance(position, ShowerStartPosition) > 0.05f && time <= 1.5f)) {
        time += step();
        // With a gap of -0.9 and a step of 0.02, the starting velocity is -1.35. The spring adds
        // -3.6 to make -4.95, the head moves by -0.099, and damping leaves about -4.06.
        velocity = Limited(velocity + (ShowerStartPosition - position) * 200.0f * step(), 90);
        position += Limited(velocity * step(), 2.5f);
        velocity -= velocity * 9.0f * step();
        Shower->SetPosition(position);
        co_await NextFrame();
    }
    // Closes the small gap the spring leaves, in about a tenth of a second.
    for (float progress = 0; progress < 1;) {
        progress += 10 * Clock::DeltaTime();
        Shower->SetPosition(Lerp(position, ShowerStartPosition, progress));
        co_await NextFrame();
    }
    Shower->Get<Collider>()->SetEnabled(true);
}

void ShowerControl::RubSoapTo(Vec2 to) {
    // A frame of 0.04 seconds gives 1.2 and stays one piece, 0.1 gives three, and a full second is
    // held to ten.
    const float frames = Clock::DeltaTime() * TunedFramesPerSecond;
    // Rounded, so that the frames of a device near thirty a second, some a little longer, are not cut.
    const int pieces = std::clamp(static_cast<int>(std::lround(frames)), 1, MostRubPieces);
    const Vec2 from = std::exchange(m_soapFinger, to);
    for (int piece = 1; piece <= pieces; ++piece) {
        const float share = static_cast<float>(piece) / static_cast<float>(pieces);
        RubSoap(Camera::Main()->ScreenRay(Lerp(from, to, share)), piece == pieces);
    }
}

void ShowerControl::RubSoap(const Ray& ray, bool last) {
    // The soap is moved and turned once a frame, on the last piece; the earlier pieces only lay or
    // rub foam along the way.
    if (last) Soap->SetPosition(ray.PointAt(SoapDistance));
    const auto hit = getClosestColliderReturnRaycastHit(ray, Pet().Data()->SoapTouchColliders);
    if (!CanDoShower || !hit) return;

    if (last) LaySoapOn(hit->Normal);
    SoapParticle->SetActive(true);
    // Takes the first piece in range, not the nearest.
    const auto near = std::ranges::find_if(FoamList, [&](const Ref<FoamControl>& foam) {
        const Vec3 gap = foam->Object().Position() - hit->Point;
        return glm::dot(gap, gap) < FoamSpacingSquared;
    });
    near != FoamList.end() ? (*near)->Rub() : AddFoam(*hit);

    TimeSoapIsNotMove = 0;
    CheckWanttoSate();
    Pet().Animator->SetBool("isCoverSoap", true);
    AudioManager::KeepLooping(AudioEnum::SHOWER_BUBBLE, AudioSrc);
}

void ShowerControl::RestSoap() {
    // A rub that reaches the pet sets the count back to zero, so half a second of rest has to
    // gather between rubs.
    if ((TimeSoapIsNotMove += Clock::DeltaTime()) > 0.5f) StopLathering();
}

void ShowerControl::StopLathering() {
    Pet().Animator->SetBool("isCoverSoap", false);
    AudioSrc->Stop();
}

void ShowerControl::LaySoapOn(Vec3 normal) {
    const Quat flat = LookRotation(normal) * FromEuler({0, 90, 90});
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // The cap at 1 keeps rounding from pushing acos out of its range.
    const float angle = 2 * std::acos(std::min(1.0f, std::abs(glm::dot(Soap->Rotation(), flat)))) * RadToDeg;
    // Turns at 180 degrees a second: with 90 degrees to go, a frame of 0.02 seconds covers 3.6 of
    // them, a share of 0.04. The test for zero guards the division.
    if (angle > 0) Soap->SetRotation(Slerp(Soap->Rotation(), flat, 180 * Clock::DeltaTime() / angle));
}

void ShowerControl::AddFoam(const RayHit& hit) {
    const Ref<SceneObject> foam = FoamObj->Clone();
    foam->SetPosition(hit.Point);
    foam->Rotate({Random::Range(45, 145), 0, 0});
    // Hangs the foam on the touched part of the pet, so it follows that part's movement.
    foam->SetParent(hit.Target->Object());
    foam->SetLocalScale(0);
    foam->SetActive(true);
    FoamList.push_back(foam->Get<FoamControl>());
    CountFoam();
}

void ShowerControl::CountFoam() {
    // Once the pet is fully clean the count stands still. With 17 pieces needed, the fifth gives a
    // progress of 5 / 17, about 0.29.
    FullyClean = FullyClean || ++CountFoams >= NumberOfFoamsToClean;
    TargetShoweringValue = FullyClean ? 1 : static_cast<float>(CountFoams) / static_cast<float>(NumberOfFoamsToClean);
    if (TargetShoweringValue - StartBodyCleanliness <= GetGoldCleanliness) return;
    // No later progress can exceed a start of 1, so the reward cannot be paid again before Init
    // sets a new start. A pet that starts at 0.1 has to pass 0.8 to earn it.
    StartBodyCleanliness = 1;
    GetGoldEffect->SetActive(true);
    Main::Instance->PurchaseManager->BuyCoin(WashReward);
}

void ShowerControl::DoShowering(const Ray& ray) {
    Vec3 point = ray.PointAt(3);
    // With the default hold offset, this keeps the head between 1.0 and 1.45 high.
    point.y = std::clamp(point.y, 1.15f, 1.6f);
    Shower->SetPosition(point + ShowerHoldOffset);

    const float waterX = Shower->Position().x + NozzleOffset;
    // Only the sideways distance to the third touch collider counts, so the list must hold at
    // least three.
    WetPet(std::abs(Pet().Data()->SoapTouchColliders.at(2)->Object().Position().x - waterX) < 0.4f);
    // FoamControl must not call OnFoamGone from within Shower, as erasing from the list would
    // break this loop.
    for (const Ref<FoamControl>& foam : FoamList) {
        if (std::abs(foam->Object().Position().x - waterX) < 0.16f) foam->Shower(RinseDelay(*foam));
    }
    if (!HasFoam() && FullyClean) StartRoutine(OpenFlashCleanEffect());
    WaterParticle->StartLifetime = GetWaterLifeTime();
}

// Dry spells of up to 0.4 seconds are bridged, so the animation and sound do not flicker as the
// water passes the pet's edge.
void ShowerControl::WetPet(bool underWater) {
    if (underWater) {
        CheckWanttoSate();
        Pet().Animator->SetBool("isShoweringWater", true);
        TimeShowerheadAwayFromTuvo = 0;
        AudioManager::KeepLooping(AudioEnum::SHOWER_WASHING, AudioSrc);
    } else if ((TimeShowerheadAwayFromTuvo += Clock::DeltaTime()) > 0.4f) {
        Pet().Animator->SetBool("isShoweringWater", false);
        AudioSrc->Stop();
    }
}

// Grows with the fall: foam one unit below the head gets 0.004, so lower pieces react later.
float ShowerControl::RinseDelay(const FoamControl& foam) const {
    return (Shower->Position().y - foam.Object().Position().y) * 0.004f;
}

// A higher head needs a longer stream: at height 1 drops live 0.25, at 1.3 they live 0.34.
float ShowerControl::GetWaterLifeTime() const { return Lerp(0.25f, 0.55f, Shower->Position().y - 1); }

Routine ShowerControl::OpenFlashCleanEffect() {
    co_await Seconds(1.2f);
    PetCare::Replay(*FlashCleanEffect);
}

void ShowerControl::CheckWanttoSate() {
    Animator& animator = *Pet().Animator;
    if (animator.IsIn("Sleep_Standby") || animator.IsIn("WantEat_Wash_Teeth") || animator.IsIn("boring_want_to_play")) {
        animator.Play("standby_scence");
    }
}

void ShowerControl::ShakeFoamOff() {
    for (const Ref<FoamControl>& foam : FoamList) foam->Rinse(RinseDelay(*foam));
    StartRoutine(OpenFlashCleanEffect());
}

// Taken by value, since a reference into FoamList would change under the erase. A piece no longer
// listed changes nothing.
void ShowerControl::OnFoamGone(Ref<FoamControl> foam) {
    if (std::erase(FoamList, foam) > 0 && !HasFoam()) Pet().Data()->OpenNormalCollider(true);
}

void ShowerControl::DeleteAllFoam() {
    // The list is emptied before the first piece is destroyed, so an OnFoamGone during the loop
    // finds nothing to erase. The collider is left to the callers.
    for (const Ref<FoamControl>& foam : std::exchange(FoamList, {})) {
        if (foam) foam->Object().DestroyNow();
    }
}

}  // namespace tuvo

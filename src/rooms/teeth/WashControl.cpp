/*
 * Lets the player drag a brush or a pick over the pet's teeth, each wearing down its own pair of
 * pools in the shared Dirt. A touch on a tool starts a lifting routine; once that sets CouldMove,
 * moves go to Work, and EndTouch sends the tool back by another routine. Tick carries the progress
 * of the pools over to the pet's cleanliness meter. At most one tool is in the hand, kept in
 * m_held.
 */
#include "rooms/teeth/WashControl.h"

#include "data/audio/AudioManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "economy/PurchaseManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/EventBus.h"
#include "pet/OwnPet.h"
#include "rooms/PetCare.h"

namespace tuvo {

REGISTER_BEHAVIOUR(WashControl);
REGISTER_BEHAVIOUR(WashFoamControl);

namespace {

constexpr int ToolLayer = 2;
constexpr int ToolReward = 50;
constexpr float Full = MainGameLogic::MeterMax;
// Name of a delayed call that does nothing: while it is pending, the sparkle is not played again.
constexpr std::string_view SparkleRest = "SparkleRest";

bool IsCleaningTeeth() { return Needs().GroomingState() == MainGameLogic::GroomingStateEnum::TeethCleaning; }

float GetDirtFactor() { return 1 - Needs().TeethCleanliness / Full; }

float GetCurrentTeethCleaniness() { return (1 - WashControl::Dirt.GetCurrentDirtness()) * Full; }

// The tooth colliders and the normal one are switched in opposition, so teeth and body do not
// answer touches together.
void OpenMouthToTouches(bool open) {
    CharacterData& pet = *Pet().Data();
    pet.SetToothWashCollider(open);
    pet.SetToothWashTouchCollider(open);
    pet.SetNormalCollider(!open);
}

}  // namespace

// The foam destroys itself at the end, which leaves empty entries in FoamList for others to
// handle.
Routine WashFoamControl::Live() {
    co_await Swell(12);
    co_await Wobble(40, Pi);
    co_await Seconds(Random::Range(0.1f, 0.2f));
    co_await ScaleTo(Vec3(0), 9);
    Object().Destroy();
}

Vec3 WashControl::Tool::Clamp(Vec3 position) const {
    // UpLeft has the larger x as well as the larger y, so it is the upper bound and DownRight the
    // lower one.
    return {glm::clamp(Vec2(position), Vec2(DownRight), Vec2(UpLeft)), position.z};
}

Vec3 WashControl::Tool::Follow(Vec3 finger) const {
    const Vec3 upLeft = Camera::Main()->WorldToScreen(UpLeft + Offset);
    const Vec3 downRight = Camera::Main()->WorldToScreen(DownRight + Offset);
    const float across = (finger.x - upLeft.x) / (downRight.x - upLeft.x) * 0.5f + FingerBias;
    const float up = (finger.y - downRight.y) / (upLeft.y - downRight.y) * 0.33f;
    return {Lerp(UpLeft.x, DownRight.x, across), Lerp(DownRight.y, UpLeft.y, up), Carrier().Position().z};
}

// Pools points into the static Dirt, so what a tool removes outlasts this object. The bounds and
// offsets are defaults that the fields in Describe can replace.
WashControl::WashControl()
    : m_brush{.PickUpState = "YS_YS_01",
              .PutDownState = "YS_YS_03",
              .InUseFlag = "IsUseBrush",
              .FinishFlag = "IsBrushTeethFinish",
              .Sound = AudioEnum::SHOWER_BRUSHTEETH,
              .Pools = &Dirt.Brush,
              .UpLeft = {0.0887f, 0.037f, 0},
              .DownRight = {-0.01f, -0.0027f, 0},
              .Offset = {-0.1206f, 0.7658f, 0.4751f},
              .FingerBias = 0.5f},
      m_pick{.PickUpState = "YS_SKQ_01",
             .PutDownState = "YS_SKQ_03",
             .InUseFlag = "IsWashTeeth",
             .FinishFlag = "IsWashTeethFinish",
             .Sound = AudioEnum::SHOWER_WASHTEETH,
             .Pools = &Dirt.Pick,
             .UpLeft = {0.035f, 0.0204f, 0},
             .DownRight = {-0.0631f, -0.0047f, 0},
             .Offset = {0.101f, 0.7483f, 0.4338f},
             .FingerBias = 0} {}

void WashControl::Describe(Fields& fields) {
    fields.Add("ToothBrush", m_brush.Body).Add("BrushHead", m_brush.Head).Add("BrushGetGoldEffect", m_brush.GoldEffect);
    fields.Add("ToothUpLeft", m_brush.UpLeft)
        .Add("ToothDownRight", m_brush.DownRight)
        .Add("ToothBrushpos", m_brush.Offset);
    fields.Add("ToothPick", m_pick.Body).Add("PickHead", m_pick.Head).Add("PickGetGoldEffect", m_pick.GoldEffect);
    fields.Add("PickUpLeft", m_pick.UpLeft).Add("PickDownRight", m_pick.DownRight).Add("ToothPickpos", m_pick.Offset);
    fields.Add("FoamObj", FoamObj).Add("Effect", Effect).Add("CleanFlashEffect", CleanFlashEffect);
    fields.Add("AudioSrc", AudioSrc);
}

void WashControl::OnCreate() {
    Instance = this;
    PetCare::TakeTouchLayer(ToolLayer, {this, &WashControl::HandleTouch});
}

void WashControl::OnBegin() {
    InitDirt();
    OpenMouthToTouches(true);
    UpdateTeethDirt();
    // Taken after InitDirt, which may have raised the pools; the reward is measured from here.
    for (Tool* tool : {&m_brush, &m_pick}) tool->StartDirt = tool->Pools->Mean();
}

void WashControl::Tick() {
    // A pause of the game ends all grooming.
    if (!IsCleaningTeeth()) {
        InitDirt();
        UpdateTeethDirt();
    }
    UpdateLogic();
    // Time in the hand is counted here only for frames without a move, since HandleTouch adds it
    // for the others. A brush held still falls silent, a pick does not.
    if (m_held && !std::exchange(m_toolMoved, false)) {
        animationtime += Clock::DeltaTime();
        if (m_held == &m_brush) AudioSrc->Stop();
    }
}

void WashControl::OnRelease() {
    // Main may already be gone when the game shuts down.
    if (Main::Instance && IsCleaningTeeth()) Needs().OnTeethCleaningEnd();
    PetCare::DropTouchLayer(ToolLayer);
}

void WashControl::exit() {
    StopAllRoutines();
    PetCare::DropTouchLayer(ToolLayer);
    OpenMouthToTouches(false);
    DeleteAllFoam();
}

// Starts a fresh cleaning session. The pools must catch up with the meter first, because
// StartTeethCleanliness is worked out from them and is the base for later progress.
void WashControl::InitDirt() {
    if (IsCleaningTeeth()) Needs().OnTeethCleaningEnd();
    Dirt.CatchUp(GetDirtFactor());
    RealStartTeethCleanliness = Needs().OnTeethCleaningStart();
    StartTeethCleanliness = GetCurrentTeethCleaniness();
}

void WashControl::UpdateTeethDirt() {
    Pet().TuvoSlotController->UpdateTeethDirt(Dirt.Brush.Upper, Dirt.Pick.Upper, Dirt.Brush.Lower, Dirt.Pick.Lower);
    for (Tool* tool : {&m_brush, &m_pick}) {
        // A tool pays once its mean dirt has dropped by more than GetGoldCleanliness. Setting
        // StartDirt to 0 ends that: the mean is never negative, so the difference cannot rise
        // above zero again.
        if (tool->StartDirt - tool->Pools->Mean() <= GetGoldCleanliness) continue;
        tool->StartDirt = 0;
        tool->GoldEffect->SetActive(true);
        Main::Instance->PurchaseManager->BuyCoin(ToolReward);
    }
}

void WashControl::UpdateLogic() {
    // Pools and meter can start at different values, so progress is carried over as a share. If
    // the pools went from 40 to 70 percent, factor is 0.5, and a meter that began at 20 percent is
    // due 60. It is only told when that is more than it has. Pools that start clean are skipped,
    // as there is no range to divide by.
    if (StartTeethCleanliness < Full) {
        const float factor = InverseLerp(StartTeethCleanliness, Full, GetCurrentTeethCleaniness());
        if (Lerp(RealStartTeethCleanliness, Full, factor) > Needs().TeethCleanliness)
            Needs().OnTeethClean(Clamp01(factor));
    }
    // Keeps the pools marked as in step with the meter, so the next CatchUp adds only dirt
    // gathered after this.
    Dirt.LastDirtFactor = GetDirtFactor();
}

bool WashControl::HandleTouch(const TouchData& touch) {
    switch (touch.Phase) {
        case TouchPhase::Began:
            if (!IsResetPosition) PickUp(touch.Position);
            break;
        case TouchPhase::Moved:
            m_toolMoved = true;
            animationtime += Clock::DeltaTime();
            // CouldMove is set only after PickUp has chosen a tool, and EndTouch clears both, so
            // m_held is not null here.
            if (CouldMove) Work(*m_held, touch.Position);
            break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // A touch that began beside the tools ends without effect, as does one whose tool is
            // already on its way back.
            if (std::exchange(TouchNothing, false) || IsResetPosition) break;
            EndTouch();
            Main::Instance->EventBus->FireEvent(EventId::WASH_TEETH_DONE, false);
            break;
    }
    return false;
}

void WashControl::PickUp(Vec3 finger) {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(finger), 1000, {1u << DefaultLayer});
    const SceneObject* touched = hit ? &hit->Target->Object() : nullptr;
    TouchNothing = m_brush.Body != touched && m_pick.Body != touched;
    // A second finger cannot swap the tool in the hand.
    if (TouchNothing || m_held) return;

    m_held = m_brush.Body == touched ? &m_brush : &m_pick;
    animationtime = 0;
    m_held->Body->Get<Animator>()->PlayAt(m_held->PickUpState, 0);
    StartRoutine(setToolStartPosition(m_held, m_held->Follow(finger)));
    Pet().Animator->SetBool(m_held->InUseFlag, true);
}

// Waits out half of StartTime, then allows moves and glides for the other half. Each step is
// position times 2 dt / StartTime, so the steps add up to about the whole position, starting from
// the tool's rest at zero.
Routine WashControl::setToolStartPosition(const Tool* tool, Vec3 position) {
    Pet().Data()->SetToothWashTouchCollider(false);
    co_await Seconds(StartTime / 2);
    CouldMove = true;
    for (float time = StartTime / 2; time < StartTime; time += Clock::DeltaTime()) {
        const Vec3 step = position * (2 * Clock::DeltaTime() / StartTime);
        tool->Carrier().SetPosition(tool->Clamp(tool->Carrier().Position() + step));
        co_await NextFrame();
    }
    if (tool == &m_pick) Effect->SetActive(true);
}

void WashControl::Work(Tool& tool, Vec3 finger) {
    const Vec3 position = tool.Follow(finger);
    tool.Carrier().SetPosition(position);
    Pet().Animator->SetBool(tool.InUseFlag, true);

    const Camera& camera = *Camera::Main();
    Collider& mouth = *Pet().Data()->ToothWashCollider;
    // The ray goes through the tool's head as seen on screen, so scrubbing counts when the head
    // covers the mouth, whatever its depth.
    const auto hit = mouth.Raycast(camera.ScreenRay(camera.WorldToScreen(tool.Head->Position())), 1000);
    if (!hit) return;

    AudioManager::KeepLooping(tool.Sound, AudioSrc);
    // The middle of the tool's area divides the rows: above it the upper teeth are cleaned,
    // otherwise the lower.
    float& pool = position.y > (tool.UpLeft.y + tool.DownRight.y) / 2 ? tool.Pools->Upper : tool.Pools->Lower;
    // ReduceValue is a thirtieth of a second's scrub, so that a second cleans as much at any frame rate.
    pool = std::max(0.0f, pool - ReduceValue * Clock::DeltaTime() * TunedFramesPerSecond);
    UpdateTeethDirt();
    if (&tool == &m_brush) AddFoam(hit->Point, mouth.Object());
    // Comes last because it may end the touch and put the tool down.
    CheckClean(tool);
}

void WashControl::CheckClean(const Tool& tool) {
    // The pools stop at 0, so the mean reaches 0 only when both rows are clean.
    if (tool.Pools->Mean() > 0) return;
    Pet().Animator->SetBool(tool.FinishFlag, true);
    // Putting a tool down hides the sparkle, so that comes first.
    EndTouch();
    // Within five seconds of the last sparkle, neither the effect nor the event is repeated, for
    // example when the second tool finishes soon after the first.
    if (IsCallPending(SparkleRest)) return;
    CallLater(SparkleRest, 5, [] {});
    PetCare::Replay(*CleanFlashEffect);
    Main::Instance->EventBus->FireEvent(EventId::WASH_TEETH_DONE, true);
}

void WashControl::AddFoam(Vec3 point, Ref<SceneObject> mouth) {
    // Clears out foam that has destroyed itself, since the distance test below reads the position
    // of each entry.
    std::erase(FoamList, Ref<SceneObject>());
    const auto isThere = [point](const auto& foam) { return glm::distance(foam->Position(), point) < 0.007f; };
    // New foam needs a gap of 0.007 to the rest, or a slow brush would pile it up on one spot.
    if (std::ranges::any_of(FoamList, isThere)) return;
    const Ref<SceneObject> foam = FoamObj->Clone(mouth);
    foam->SetPosition(point);
    foam->SetLocalScale(0);
    foam->SetActive(true);
    FoamList.push_back(foam);
}

void WashControl::DeleteAllFoam() {
    for (const Ref<SceneObject>& foam : std::exchange(FoamList, {})) {
        if (foam) foam->DestroyNow();
    }
}

void WashControl::EndTouch() {
    StopAllRoutines();
    CouldMove = false;
    AudioSrc->Stop();
    const Tool* tool = std::exchange(m_held, nullptr);
    // Calling this again with no tool in the hand stops here, as when the finger lifts after
    // CheckClean has already put the tool down.
    if (!tool) return;
    DeleteAllFoam();
    Effect->SetActive(false);
    // A tool dropped before StartTime was not fully raised, so its way down starts later in the
    // animation: 0.25 seconds early means 0.25 seconds in. After a full lift it plays from the
    // start.
    tool->Body->Get<Animator>()->PlayAtSeconds(tool->PutDownState, Clamp01(StartTime - animationtime));
    StartRoutine(ResetToolPosition(tool, std::min(animationtime, StartTime) / 2));
    Pet().Animator->SetBool(tool->InUseFlag, false);
    PetCare::ReportTask(DailyTaskID::WashTeeth);
}

// Glides back to zero and keeps IsResetPosition set meanwhile, so that no tool can be picked up.
// With zero seconds the loop is skipped, which also avoids the division, and the tool lands at
// once.
Routine WashControl::ResetToolPosition(const Tool* tool, float seconds) {
    IsResetPosition = true;
    Pet().Data()->SetToothWashTouchCollider(true);
    CleanFlashEffect->SetActive(false);
    const Vec3 from = tool->Carrier().Position();
    for (float left = seconds; left > 0; left -= Clock::DeltaTime()) {
        tool->Carrier().SetPosition(from * (left / seconds));
        co_await NextFrame();
    }
    tool->Carrier().SetPosition(Vec3(0));
    IsResetPosition = false;
}

}  // namespace tuvo

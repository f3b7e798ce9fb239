/*
 * Turns the pet's needs, its room and the player's touches into animator states, flags and sounds.
 * Reset clears what an earlier idle left behind, then ChooseIdle picks a new one from the level
 * and the meters. Pokes come in through SetPoke, which may refuse them, start a stroke or hand
 * them to ReactTo, and then writes the Poke number for the animator graph. LoadAnimator must run
 * before an idle or a poke, as both need the Animator.
 */
#include "pet/AbstractCharacterController.h"

#include "core/Main.h"
#include "core/TimerManager.h"
#include "data/audio/AudioManager.h"
#include "framework/EventBus.h"
#include "pet/CurrentScene.h"
#include "pet/MainGameLogic.h"
#include "pet/OwnPet.h"
#include "progression/guide/GuideManager.h"
#include "rooms/TuvoSceneController.h"
#include "rooms/bathroom/ShowerControl.h"

namespace tuvo {
namespace {

using Poke = AbstractCharacterController::Poke;

// ResetAllParams lowers exactly these. A flag that SetFlag raises but that is missing from this
// list would outlive the reset and carry over into the next idle.
constexpr const char* Flags[] = {
    "Hello",
    "Felldown",
    "IsFoodPicked",
    "IsDistanceAbleToEat",
    "IsShakeSoap",
    "isCoverSoap",
    "isShoweringWater",
    "IsMustGoToToilet",
    "IsInBedRoom",
    "IsPeeing",
    "isPeeingTocuhFoot",
    "IsPeeingTouchBody",
    "IsInSleep",
    "IsUnSleepTouchHead",
    "IsInSleepTouchHead",
    "IsUnSleepTouchBody",
    "IsWakeUp",
    "IsMustSleep",
    "IsWantTodoSomething",
    "IsWashTeeth",
    "IsUseBrush",
    "IsWantToShit",
    "IsUrgencyInBed",
    "IsBrushTeethFinish",
    "IsWashTeethFinish",
    "IsShowerFinish",
};

// PokeHeadFall has no row, so ReactTo starts neither a clip nor a voice for it, though the sound
// of the hit and the end of petting can still follow.
struct Reaction {
    Poke poke;
    const char* state;
    AudioEnum voice;
};

// A poke names the side as the player sees it, a state the pet's own.
constexpr Reaction Reactions[] = {
    {Poke::PokeHeadRecover, "touch_head", AudioEnum::CHARACTER_TOUCH_HEAD},
    {Poke::PokeBody, "touch_body", AudioEnum::CHARACTER_TOUCH_BODY},
    {Poke::PokeRightArm, "touch_hand_left", AudioEnum::CHARACTER_TOUCH_LEFTHAND},
    {Poke::PokeLeftArm, "touch_hand_right", AudioEnum::CHARACTER_TOUCH_LEFTHAND},
    {Poke::PokeRightFoot, "touch_foot_left", AudioEnum::CHARACTER_TOUCH_LEFTFOOT},
    {Poke::PokeLeftFoot, "touch_foot_right", AudioEnum::CHARACTER_TOUCH_LEFTFOOT},
};

}  // namespace

void AbstractCharacterController::LoadAnimator() {
    Animator = Model()->Get<engine::Animator>();
    // With the animator handed over, CharacterData::Tick can start to turn the head; until then it
    // does nothing.
    Data()->Animator = Animator;
    BaseLayer = Animator->LayerIndex("Base Layer");
}

void AbstractCharacterController::Unload() { CharacterEditor.Unload(); }

bool AbstractCharacterController::IsInLevel(std::initializer_list<const Level*> levels) const {
    return std::ranges::find(levels, LevelEnum) != levels.end();
}

// The meters also move while no pet is loaded.
void AbstractCharacterController::SetFlag(std::string_view name, bool value) {
    if (Animator) Animator->SetBool(name, value);
}

bool AbstractCharacterController::IsOnToilet() { return ShowerControl::Instance && ShowerControl::Instance->IsPeeing; }

void AbstractCharacterController::Reset() {
    if (!Data() || IsOnToilet()) return;
    CharacterEditor.Reset();
    Model()->SetPosition(Vec3(0));
    // Flags are lowered before the idle is chosen, because ChooseIdle raises the ones that the new
    // idle needs.
    ResetAllParams();
    ChooseIdle();
}

void AbstractCharacterController::ResetAllParams() {
    for (const char* flag : Flags) SetFlag(flag, false);
    ResetPoke();
}

// The first match wins, so the order is the ranking of needs. A pet in the kitchen that must both
// use the toilet and sleep shows the toilet urge; in the bedroom any need below that urge gives
// way to RestInBed.
void AbstractCharacterController::ChooseIdle() {
    const MainGameLogic& needs = Needs();
    if (IsInLevel({Level::VisitTerrace, Level::VisitKitchen, Level::VisitBathroom, Level::RoleSelect, Level::Travel})) {
        Animator->Play("standby_scence");
    } else if (LevelEnum == Level::VisitBedroom) {
        StandBy("IsInBedRoom");
    } else if (needs.MustGoToToilet()) {
        ShowToiletUrge();
    } else if (LevelEnum == Level::Bedroom) {
        RestInBed();
    } else if (needs.MustSleep()) {
        if (IsInLevel({Level::Terrace, Level::Kitchen, Level::Bathroom})) StandBy("IsMustSleep");
    } else if (needs.MustShower() || needs.MustEat() || needs.MustCleanTeeth() || needs.MustMakeFun()) {
        StandBy("IsWantTodoSomething");
    } else if (needs.MustPee() && LevelEnum == Level::Bathroom) {
        StartToiletVisit();
    } else {
        Animator->Play("standby_scence");
        if (!GuideManager::Instance().IsGuiding()) Animator->SetTrigger("StandbyTrigger");
    }
}

void AbstractCharacterController::StandBy(std::string_view flag) {
    Animator->Play("standby_scence");
    SetFlag(flag, true);
}

void AbstractCharacterController::ShowToiletUrge() {
    if (IsInLevel({Level::Terrace, Level::Kitchen})) {
        StandBy("IsMustGoToToilet");
    } else if (LevelEnum == Level::Bedroom) {
        Animator->Play("peeing_urgency_bed");
        SetFlag("IsUrgencyInBed", true);
    } else if (LevelEnum == Level::Bathroom) {
        StartToiletVisit();
    }
}

void AbstractCharacterController::RestInBed() {
    // The || binds before the ?:, so either a lit room or a pet due to wake gives the standby, and
    // the sleep cycle needs both to be false.
    Animator->Play(Needs().IsBedroomLightOn() || Needs().MustWakeUp() ? "bedroom_standby" : "yawning_sleep_cycle");
    SetFlag("IsInBedRoom", true);
}

void AbstractCharacterController::StartToiletVisit() {
    // Testing Instance here lets the last branch use it without a check of its own.
    if (Needs().IsSleeping() || Needs().IsGrooming() || !ShowerControl::Instance) {
        Animator->Play("standby_scence");
    } else if (GuideManager::Instance().IsGuiding()) {
        // The tutorial teaches the tap on the toilet, so the pet waits for it.
        StandBy("IsMustGoToToilet");
    } else {
        ShowerControl::Instance->StartPeeing();
    }
}

void AbstractCharacterController::SetPoke(Poke poke) {
    // A pet walking out to fetch the other one goes on its way: cut short, the other would never come.
    if (Animator->IsIn("roleselect_out", BaseLayer)) return;
    // A swipe during one of these states returns before the Poke number is written, so the graph
    // does not hear of it. While IsMakingFun holds, BeginStroke is skipped and the clip does not
    // restart, but the number is still renewed.
    if (poke == Poke::BodySwipe) {
        for (const char* preoccupied : {"peeing_urgency", "Sleep_Standby", "WantEat_Wash_Teeth"}) {
            if (Animator->IsIn(preoccupied, BaseLayer)) return;
        }
        if (!Needs().IsMakingFun()) BeginStroke();
    } else {
        ReactTo(poke);
    }
    // The graph gets the enumerator's position, 3 for BodySwipe or 4 for PokeBody, so a new value
    // in the middle of Poke would shift the later ones.
    Animator->SetInt(PokeParameter, static_cast<int>(poke));
    TuvoSceneController* scene = CurrentPetScene();
    if (scene && poke != Poke::PokeHeadRecover) scene->ResetHeadPoke();
}

// Only the first guide asks for a touch on the pet. The kitchen's, which asks for food in the mouth, would end on a tap
// on the belly and thank the player for a meal it never had.
void AbstractCharacterController::BeginStroke() {
    Animator->Play("smooth_body_begin");
    const GuideManager& guides = GuideManager::Instance();
    if (guides.IsGuiding() && guides.IsRunning(GuideEnum::TouchTuvo))
        Main::Instance->EventBus->FireEvent(GuideMessageID::FinishGuideStep);
}

// Runs 0.3 seconds after a guided tap on the body. SetPoke has by then written 4 for PokeBody, and
// this turns it into 3 for BodySwipe.
void AbstractCharacterController::KeepStroking() {
    if (Animator) Animator->SetInt(PokeParameter, static_cast<int>(Poke::BodySwipe));
}

void AbstractCharacterController::ReactTo(Poke poke) {
    const auto reaction = std::ranges::find(Reactions, poke, &Reaction::poke);
    if (poke == Poke::PokeBody && GuideManager::Instance().IsGuiding()) {
        // The tutorial asks for a stroke, and lets a tap pass for one.
        TimerManager::StartTimer({this, &AbstractCharacterController::KeepStroking}, 0.3f);
        BeginStroke();
    } else if (reaction != std::end(Reactions)) {
        Animator->Play(reaction->state);
        Say(reaction->voice);
    }
    if (!GuideManager::Instance().IsGuiding()) PlayMotionSound(AudioEnum::HIT_TUVO);
    if (Needs().IsMakingFun()) Needs().OnPettingEnd();
}

void AbstractCharacterController::ResetPoke() {
    if (Animator) Animator->SetInt(PokeParameter, static_cast<int>(Poke::None));
}

void AbstractCharacterController::SetPokeFall(bool enable) { SetFlag(FelldownParameter, enable); }
void AbstractCharacterController::SetHello(bool enable) { SetFlag(HelloParameter, enable); }

void AbstractCharacterController::EatSleepFood() {
    // Written both ways: when MustSleep no longer holds, the flag is lowered. The two methods
    // below can only raise theirs.
    if (IsInOwnRoom()) SetFlag("IsMustSleep", Needs().MustSleep());
}

void AbstractCharacterController::EatCleanFood() {
    if (Needs().MustGoToToilet() && LevelEnum == Level::Kitchen) SetFlag("IsMustGoToToilet", true);
}

void AbstractCharacterController::EatHungryFood() {
    if (Needs().MustEat()) SetFlag("IsWantTodoSomething", true);
}

void AbstractCharacterController::GoLevelUp() { Animator->Play("farm_steal"); }
void AbstractCharacterController::ExitLevelUp() { Animator->Play("standby_scence"); }

void AbstractCharacterController::Say(AudioEnum line) const {
    if (Data()) AudioManager::PlaySound(line, Data()->VoiceSource);
}

void AbstractCharacterController::PlayMotionSound(AudioEnum sound) const {
    if (Data()) AudioManager::PlaySound(sound, Data()->MotionSource);
}

// CharacterAttribute starts at -1, all bits set, so each attribute is on until it is cleared.
// Clearing CanRespondTouchs, bit 1, gives -1 & ~2 = -3, which leaves CanLook on.
void AbstractCharacterController::SetCharacterAttribute(Attribute attribute, bool set) {
    CharacterAttribute = set ? CharacterAttribute | Bit(attribute) : CharacterAttribute & ~Bit(attribute);
}

}  // namespace tuvo

/*
 * Maps the messages that guide steps send at their beginning and end to staged changes of the pet,
 * the light and the experience. Each begin action sets its own state in full instead of building
 * on the step before, so a guide that resumes after a restart still finds the pet in the right
 * condition. Experience climbs through fixed values, 0, 1, 2, 3 and then 5, whatever the player
 * did in between. The end actions reward the player, move the light, start the next guide or
 * report progress.
 */
#include "progression/guide/GuideLogic.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioEnum.h"
#include "data/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "farm/barn/BarnManager.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "pet/MainGameLogic.h"
#include "pet/MainXpStar.h"
#include "pet/OwnPet.h"
#include "platform/Analytics.h"
#include "progression/guide/GuideManager.h"
#include "rooms/bathroom/ShowerControl.h"
#include "rooms/bedroom/BedRoomControl.h"
#include "rooms/bedroom/BedroomState.h"
#include "rooms/foodshop/FoodShopData.h"

namespace tuvo {
namespace {

constexpr int MorningXp = 5;
// The barn goods of the starter stock that the pet eats.
constexpr std::array StarterSnacks{994201, 994202, 994206};

// A meter that is left out is full.
struct Meters {
    // Designated initialisers must name the fields in this order.
    float Food = 100, Fun = 100, Body = 100, Pee = 100, Teeth = 100, Sleepy = 100;
};

void SetXp(int xp) { Needs().ChangeXp(xp, true); }

// Writes all six meters each time, so nothing is left over from an earlier step or from normal
// play.
void SetMeters(const Meters& meters) {
    Needs().ChangeFoodMeter(meters.Food);
    Needs().ChangeFunMeter(meters.Fun);
    Needs().ChangeBodyCleanliness(meters.Body);
    Needs().ChangePeeliness(meters.Pee);
    Needs().ChangeTeethCleanliness(meters.Teeth);
    Needs().ChangeSleepyMeter(meters.Sleepy);
}

void ShowStar(MainXpStar::Type room) {
    Main::Instance->EventBus->FireEvent(EventId::PLAY_XP_EFFECT, MainXpStar{room, 1});
}

// The room's lamp is changed if the bedroom exists, but the state kept with the needs is changed
// in any case, so the two agree once the room is there.
void ForceLight(bool on) {
    if (const Ref<BedRoomControl> bedroom = BedRoomControl::Instance) {
        bedroom->SwitchLight(on, false);
        bedroom->ShowZzzEffect(false);
    }
    Needs().TurnBedroomLight(on);
    Pet().Reset();
}

// Toggles, so the result depends on the light before it; does nothing unless the bedroom is the
// current state.
void SwitchBedroomLight() {
    if (auto* bedroom = GameStateManager::Instance().Current<BedroomState>()) bedroom->SwitchBedroomLight();
}

// A player who quits after each bite must not run out of things to feed.
void EnsureSomethingToEat() {
    BarnManager& barn = *Main::Instance->BarnManager;
    // One item of any of the three kinds is enough. If all counts are zero, a single 994201 is
    // added.
    if (std::ranges::none_of(StarterSnacks, [&](int id) { return barn.GetCount(id) > 0; })) {
        barn.AddItems(StarterSnacks.front(), 1, false);
    }
}

void TouchTuvoBegin() {
    SetXp(0);
    SetMeters({.Fun = 70, .Body = 70, .Pee = 58, .Sleepy = 70});
    if (Pet().Animator) Pet().Animator->Play("hello_scence");
    AudioManager::PlaySound(AudioEnum::CHARACTER_SAYHELLO);
    Pet().Reset();
    GuideManager::Instance().PlayMoveFinger({0, -50}, {0, -150}, 2.5f);
}

// Also used as the opening of the kitchen steps. Food drops to 30 to make the pet hungry, and Fun,
// which is not named, goes from 70 back to 100.
void TouchTuvoEnd() {
    SetXp(1);
    SetMeters({.Food = 30, .Body = 70, .Pee = 58, .Sleepy = 70});
    // The needs are already set here, so a missing animator costs just the animation.
    if (!Pet().Animator) return;
    Pet().Animator->Play("WantEat_Wash_Teeth");
    Pet().Animator->SetBool("IsWantTodoSomething", true);
}

void KitchenEatBegin() {
    // After a restart the pet may still act on the needs of a later step, and would refuse all food.
    if (Pet().Animator) Pet().ResetAllParams();
    // Stages hunger again, because a player who restarts in the kitchen has not passed through the
    // step before. It follows the reset of the parameters, since it sets one of them itself.
    TouchTuvoEnd();
    FoodShopData::Instance().ClearPrefs();
    EnsureSomethingToEat();
    GuideManager::Instance().PlayMoveFinger({0, -230}, {0, -20}, 1);
    Analytics::Report(UmengEvents::ev_guide_kitchen_1004);
}

void GoToBathroomBegin() {
    SetXp(2);
    // An empty Pee meter leaves the toilet as the pressing need, with Sleepy at 70 as the milder
    // one.
    SetMeters({.Pee = 0, .Sleepy = 70});
    Pet().Reset();
    if (ShowerControl::Instance) ShowerControl::Instance->WaitBesideToilet();
}

void PeeFinish() {
    // Before the meters are filled: a pet that has no need would only look surprised at the tap.
    if (ShowerControl::Instance && !Needs().IsGrooming()) ShowerControl::Instance->StartPeeing();
    SetXp(GuideLogic::BedtimeXp);
    ShowStar(MainXpStar::Type::Bathroom);
    SetMeters({.Sleepy = 70});
    Analytics::Report(UmengEvents::ev_guide_wc_1006);
}

void GoToBedBegin() {
    SetXp(GuideLogic::BedtimeXp);
    SetMeters({.Sleepy = 30});
    Pet().Reset();
}

void TurnOffLightBegin() {
    SetXp(GuideLogic::BedtimeXp);
    SetMeters({.Sleepy = 30});
    // The light has to be on here, because the end of this step toggles it and would otherwise
    // switch it on.
    ForceLight(true);
    Analytics::Report(UmengEvents::ev_guide_bed_1007);
}

void DreamFinish() {
    GuideManager::Instance().StartGuide(GuideEnum::BedroomGetup);
    Analytics::Report(UmengEvents::ev_guide_close_1008);
}

void TurnOnLightBegin() {
    SetMeters({});
    // The mirror of the evening: the light is forced off so that the toggle at the end of the step
    // turns it on.
    ForceLight(false);
}

void TurnOnLightFinish() {
    SetMeters({});
    SwitchBedroomLight();
    // Passing false records the guide without closing what is on screen, as FinishStep has already
    // moved on when this message arrives. The experience is raised after the record is saved.
    GuideManager::Instance().FinishGuide(GuideEnum::BedroomGetup, false);
    SetXp(MorningXp);
    Analytics::Report(UmengEvents::ev_guide_open_1009);
}

}  // namespace

void GuideLogic::SetGuideLogic(int messageId) {
    // An id without a case falls through the switch and changes nothing.
    switch (messageId) {
        case GuideMessageID::TouchTuvo_begin: return TouchTuvoBegin();
        case GuideMessageID::GoToKitchen_begin: TouchTuvoEnd(); return ShowStar(MainXpStar::Type::Terrace);
        case GuideMessageID::KitchenEat_begin: return KitchenEatBegin();
        case GuideMessageID::KitchenEat_finsih: Needs().ChangeFoodMeter(100); return;
        case GuideMessageID::GoToBathroom_begin: return GoToBathroomBegin();
        case GuideMessageID::Pee_finsih: return PeeFinish();
        case GuideMessageID::GoToBed_begin: return GoToBedBegin();
        case GuideMessageID::TurnOffLight_begin: return TurnOffLightBegin();
        case GuideMessageID::TurnOffLight_finsih: return SwitchBedroomLight();
        case GuideMessageID::Dream_finsih: return DreamFinish();
        case GuideMessageID::TurnOnLight_begin: return TurnOnLightBegin();
        case GuideMessageID::TurnOnLight_finsih: return TurnOnLightFinish();
        case GuideMessageID::ShowPetBtn_finsih: return Analytics::Report(UmengEvents::ev_guide_pet_1010);
    }
}

}  // namespace tuvo

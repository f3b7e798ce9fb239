/*
 * Links the bedroom's light to the pet's sleep, keeping the game logic, the animator, the music
 * and the room's visuals in step. Switching the light off leads to FallAsleep if the pet can
 * sleep, and switching it on leads to WakeUp. Sleep can also end without the switch; OnUpdate
 * notices this by comparing each frame with the last, and HungryTipWindow calls OnRested directly.
 * ZZZControl reads the sleep state, so it has to run after each change to it.
 */
#include "rooms/bedroom/BedroomState.h"

#include "core/GameStateManager.h"
#include "core/TimerManager.h"
#include "data/audio/AudioManager.h"
#include "decor/rooms/Room.h"
#include "decor/slots/TuvoSlotController.h"
#include "framework/EventBus.h"
#include "pet/OwnPet.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/UmengEvents.h"
#include "platform/promotions/GongZhongManager.h"
#include "progression/guide/GuideLogic.h"
#include "progression/guide/GuideManager.h"
#include "progression/guide/GuideMessageID.h"
#include "progression/levelup/LevelUpHelper.h"
#include "rooms/PetCare.h"
#include "rooms/RoomAds.h"
#include "rooms/TuvoSceneController.h"
#include "rooms/bedroom/BedRoomControl.h"
#include "ui/hud/MainWindow.h"
#include "world/manager/PetManager.h"

namespace tuvo {

namespace {

void ShowSleepButtons(bool show) {
    if (!MainWindow::Instance) return;
    MainWindow::Instance->ToggleSleepAdsBtn(show);
    MainWindow::Instance->ToggleEnergyBtn(show);
}

void PokeInBed(std::string_view flag) {
    // A pet that urgently has to go does not react to pokes.
    if (Needs().MustPee()) return;
    Pet().Animator->SetBool(flag, true);
    Pet().PlayMotionSound(AudioEnum::HIT_TUVO);
}

// The tutorial was left between going to bed and getting up.
bool IsFirstNightUnfinished() {
    const GuideManager& guides = GuideManager::Instance();
    return guides.IsFinish(GuideEnum::BedroomSleep) && !guides.IsFinish(GuideEnum::BedroomGetup) &&
           Main::Instance->LevelUpHelper->CurrentLevel == 1;
}

}  // namespace

BedroomState::BedroomState(tuvo::GameStateManager* manager) : CommonRoomState(manager) {
    TuvoSceneController = std::make_shared<BedroomSceneController>();
}

const Room* BedroomState::Room() const { return tuvo::Room::Bedroom; }

BaseGameState* BedroomState::EditState() const { return GameStateManager->EditBedroomState; }

void BedroomState::OnEnter(BaseGameState* previousState, const Value& data) {
    CommonRoomState::OnEnter(previousState, data);
    Pet().TuvoSlotController->UpdateSlotsForBedAndTeethClean();
    BedRoomControl::Instance->SwitchLight(Needs().IsBedroomLightOn(), false);
    ZZZControl();
    // Starts the comparison in OnUpdate from the present state, so a value left from an earlier
    // visit cannot pass for a waking.
    m_wasSleeping = Needs().IsSleeping();
    if (IsFirstNightUnfinished()) {
        // Darkens only the picture; the light stored in the game logic is not changed here.
        BedRoomControl::Instance->SwitchLight(false, false);
        GuideLogic::SetGuideLogic(GuideMessageID::Dream_finsih);
    }
    Main::Instance->AdsManager->ShowIosChangeAds(AdsManager::ChangeType::BedRoom);
}

void BedroomState::OnExit(BaseGameState* nextState, const Value& data) {
    CommonRoomState::OnExit(nextState, data);
    if (Pet().TuvoSlotController) Pet().TuvoSlotController->OnBedroomExit();
    // The report started by FallAsleep may still be waiting, and leaving the room cancels it.
    TimerManager::StopTimer(Callback{this, &BedroomState::RefreshDailyTask});
}

void BedroomState::OnUpdate() {
    const bool wasSleeping = std::exchange(m_wasSleeping, Needs().IsSleeping());
    // Only the step from asleep to awake counts. WakeUp clears the flag itself, so a waking
    // handled there is not announced a second time.
    if (wasSleeping && !m_wasSleeping && !GuideManager::Instance().IsGuiding()) OnRested();
    CommonRoomState::OnUpdate();
}

void BedroomState::OnAction(GameAction action, const Value& data) {
    switch (action) {
        case GameAction::PokeHead: return PokeInBed(Needs().IsSleeping() ? "IsInSleepTouchHead" : "IsUnSleepTouchHead");
        case GameAction::PokeBody: return PokeInBed("IsUnSleepTouchBody");
        // Swallowed here, so that CommonRoomState does not answer these touches in the bedroom.
        case GameAction::SwipeBody:
        case GameAction::PokeLeftArm:
        case GameAction::PokeRightArm:
        case GameAction::PokeLeftFoot:
        case GameAction::PokeRightFoot: return;
        case GameAction::SwitchLight:
            if (GuideManager::Instance().IsGuiding()) return;
            Analytics::Report(UmengEvents::ev_taideng_1054);
            return SwitchBedroomLight();
        case GameAction::OpenEnergyWindow: return Main::Instance->PetManager->ShowHungryTip();
        default: return CommonRoomState::OnAction(action, data);
    }
}

void BedroomState::SwitchBedroomLight() {
    MainGameLogic& needs = Needs();
    // Read before the light changes, because OnLightOn needs to know how the pet was until now.
    const bool wasSleeping = needs.IsSleeping();
    const bool lightOn = !needs.IsBedroomLightOn();
    needs.TurnBedroomLight(lightOn);
    BedRoomControl::Instance->SwitchLight(lightOn, true);
    if (lightOn) {
        // A pet that is not ready to sleep, or has to go to the toilet, just stays awake in the
        // dark.
        OnLightOn(wasSleeping);
    } else if (needs.CanSleep() && !needs.MustGoToToilet()) {
        FallAsleep();
    }
    AudioManager::PlaySound(AudioEnum::BED_LIGHT);
    ZZZControl();
}

void BedroomState::OnLightOn(bool wasSleeping) {
    // A pet caught in the yawning loop is not asleep yet, but its animator flags need the same
    // reset.
    if (wasSleeping || Pet().Animator->IsIn("yawning_sleep_cycle")) WakeUp();
    AudioManager::PlayMusic(AudioEnum::BG_MUSIC);
    ShowSleepButtons(false);
    ShowInterlude(AdsManager::AndroidAdsType::LightSwitch);
}

void BedroomState::FallAsleep() {
    Pet().Animator->SetBool("IsWakeUp", false);
    Pet().Animator->SetBool("IsInSleep", true);
    Main::Instance->EventBus->FireEvent(EventId::SLEEPING);
    AudioManager::PlayMusic(AudioEnum::BG_MUSIC_SLEEP);
    Pet().Say(AudioEnum::CHARACTER_INSLEEPING);
    if (!GuideManager::Instance().IsGuiding() && Main::Instance->SDKManager->isShowGZH()) {
        GongZhongManager::Instance().Show(GongZhongManager::GZType::Bedroom);
    }
    ShowSleepButtons(true);
    // The sleep task is reported after a delay of 2, not at once.
    TimerManager::StartTimer({this, &BedroomState::RefreshDailyTask}, 2);
}

void BedroomState::WakeUp() {
    m_wasSleeping = false;
    Pet().Animator->SetBool("IsWakeUp", true);
    Pet().Animator->SetBool("IsInSleep", false);
    Main::Instance->EventBus->FireEvent(EventId::WAKE_UP);
    if (!GuideManager::Instance().IsGuiding()) Pet().Say(AudioEnum::CHARACTER_WAKEUP);
}

// Does what waking by the switch does for the pet, buttons and music, but leaves the light off and
// shows no interlude.
void BedroomState::OnRested() {
    WakeUp();
    ZZZControl();
    ShowSleepButtons(false);
    AudioManager::PlayMusic(AudioEnum::BG_MUSIC);
}

void BedroomState::ZZZControl() {
    BedRoomControl::Instance->ShowZzzEffect(Needs().IsSleeping() && !Needs().MustGoToToilet());
}

void BedroomState::RefreshDailyTask() { PetCare::ReportTask(DailyTaskID::Sleep); }

}  // namespace tuvo

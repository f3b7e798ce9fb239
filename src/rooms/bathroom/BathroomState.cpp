/*
 * Runs the bathroom: sets up the shower on entering, ends it before leaving and routes the actions
 * in between. During a toilet visit HandleWhilePeeing sees an action first, and what it does not
 * claim goes on to the room's own cases and then to CommonRoomState.
 */
#include "rooms/bathroom/BathroomState.h"

#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "decor/rooms/Room.h"
#include "framework/GameLog.h"
#include "pet/OwnPet.h"
#include "platform/Analytics.h"
#include "platform/UmengEvents.h"
#include "platform/ads/AdsManager.h"
#include "rooms/TuvoSceneController.h"
#include "rooms/bathroom/ShowerControl.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

BathroomState::BathroomState(tuvo::GameStateManager* manager) : CommonRoomState(manager) {
    TuvoSceneController = std::make_shared<BathroomSceneController>();
}

const Room* BathroomState::Room() const { return tuvo::Room::Bathroom; }

BaseGameState* BathroomState::EditState() const { return GameStateManager->EditBathroomState; }

void BathroomState::OnEnter(BaseGameState* previousState, const Value& data) {
    CommonRoomState::OnEnter(previousState, data);
    // ShowerControl and MainWindow must both exist by the time the room is entered.
    ShowerControl::Instance->Init();
    Main::Instance->AdsManager->ShowIosChangeAds(AdsManager::ChangeType::BathRoom);
    GameLog::Error("BathRoomState Enter.");
    MainWindow::Instance->ShowShuaYaJiangLiBtn();
}

void BathroomState::OnPreExit(BaseGameState* nextState, const Value& data) {
    CommonRoomState::OnPreExit(nextState, data);
    if (ShowerControl::Instance) ShowerControl::Instance->ExitShower();
}

void BathroomState::OnAction(GameAction action, const Value& data) {
    // The order of the tests matters: HandleWhilePeeing has side effects and may run only during a
    // visit.
    if (ShowerControl::Instance && ShowerControl::Instance->IsPeeing && HandleWhilePeeing(action)) return;
    switch (action) {
        case GameAction::ShowerPokeBody: return ShakeOffSoap();
        case GameAction::GoPee: return GoPee();
        case GameAction::GoCleanTeeth: return WantGo(WantToState::WantToBrushTeeth);
        default: return CommonRoomState::OnAction(action, data);
    }
}

bool BathroomState::HandleWhilePeeing(GameAction action) {
    // Only the last poke is answered: the flag of an earlier one would lead to its own reaction again.
    const auto startle = [](std::string_view flag) {
        Animator& animator = *Pet().Animator;
        // Going back to the standby first gives each poke the same starting pose, even if an
        // earlier reaction is still playing.
        animator.Play("peeing_standby");
        for (const char* poked : {"IsPeeingTouchBody", "isPeeingTocuhFoot"}) animator.SetBool(poked, false);
        animator.SetBool(flag, true);
    };
    switch (action) {
        case GameAction::PokeBody:
            startle("IsPeeingTouchBody");
            Pet().Say(AudioEnum::CHARACTER_PEEING_TOUCHBODY);
            return true;
        case GameAction::PokeLeftFoot:
        case GameAction::PokeRightFoot:
            AudioManager::PlaySound(AudioEnum::SHOWER_DUMPFOOT);
            // This name has to match the one in the list above, or the next poke would not clear
            // the flag.
            startle("isPeeingTocuhFoot");
            return true;
        // Swallowed without a reaction. Passed on, GoPee would reach the start of a visit again
        // and GoCleanTeeth would take the pet to the basin in the middle of one.
        case GameAction::SwipeBody:
        case GameAction::GoPee:
        case GameAction::GoCleanTeeth: return true;
        default: return false;
    }
}

void BathroomState::ShakeOffSoap() {
    const Ref<ShowerControl> shower = ShowerControl::Instance;
    // Without a shower there is neither foam to shake off nor a source for the sound.
    if (!shower) return;
    shower->CheckWanttoSate();
    Pet().Animator->Play("shookoff_soap");
    shower->ShakeFoamOff();
    AudioManager::PlaySound(AudioEnum::SHOWER_DUMPBODY, shower->AudioSrc);
}

void BathroomState::GoPee() {
    // Comes before the surprised refusal below, so that a sleeping or grooming pet is not thrown
    // into a standing animation.
    if (Needs().IsSleeping() || Needs().IsGrooming()) return;
    if (!Needs().CanGoToToilet()) return Pet().Animator->Play("standby_surprise");
    if (!ShowerControl::Instance) return;
    ShowerControl::Instance->StartPeeing();
    // Reached only when a visit has been started, so refused presses are not counted.
    Analytics::Report(UmengEvents::ev_matong_1050);
}

}  // namespace tuvo

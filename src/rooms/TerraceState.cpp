/*
 * Handles the actions that belong to the terrace and hands the others to CommonRoomState. A press
 * on the award box starts an advertisement, whose callback opens the box and grants the award. The
 * fruit game's button leads to a friend's result, a friend's challenge or a plain game, in that
 * order.
 */
#include "rooms/TerraceState.h"

#include "album/travel/TravelManager.h"
#include "core/GameStateManager.h"
#include "decor/rooms/Room.h"
#include "framework/EventBus.h"
#include "minigames/fruit/ThrowFruitManager.h"
#include "net/ServiceTime.h"
#include "pet/OwnPet.h"
#include "platform/Analytics.h"
#include "platform/UmengEvents.h"
#include "rooms/RoomAds.h"
#include "rooms/TuvoSceneController.h"
#include "social/FriendMsgController.h"
#include "social/VisitEffect.h"
#include "ui/WindowManager.h"
#include "ui/common/StateLoadWindow.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

namespace {

// Given to the loading window as its callback, so the request for travel data is not made by
// OnAction itself.
void RequireTravelDataCallBack() { TravelManager::Instance().GetTravelData(true); }

}  // namespace

TerraceState::TerraceState(tuvo::GameStateManager* manager) : CommonRoomState(manager) {
    // The member is inherited, so it can't be set in the initializer list.
    TuvoSceneController = std::make_shared<TerraceSceneController>();
}

const Room* TerraceState::Room() const { return tuvo::Room::Terrace; }

BaseGameState* TerraceState::EditState() const { return GameStateManager->EditTerraceState; }

void TerraceState::OnEnter(BaseGameState* previousState, const Value& data) {
    CommonRoomState::OnEnter(previousState, data);
    // The pet's data can be null on entering, and the collider is then left alone.
    if (Pet().Data()) Pet().Data()->OpenNormalCollider(true);
}

void TerraceState::OnAction(GameAction action, const Value& data) {
    switch (action) {
        case GameAction::VisitAward:
            Analytics::Report(UmengEvents::ev_zhujiemianbox_click);
            // The click is reported before the advertisement runs; the award comes only from
            // AdsDoneDel.
            return Main::Instance->AdsManager->ShowAndroidNewAds(AdsManager::AndroidAdsType::Terrace,
                                                                 {this, &TerraceState::AdsDoneDel});
        case GameAction::ChangeRole: return ChangeRole();
        case GameAction::StartFruitGame: return StartFruitGame();
        case GameAction::EndFruitGame:
            if (MainWindow::Instance) MainWindow::Instance->EndSmallGame();
            return;
        case GameAction::MainToTravel:
            // The change of state is asked for before the event tells listeners that loading is
            // done.
            ChangeState(GameStateManager->TravelState);
            return Main::Instance->EventBus->FireEvent(EventId::STATE_LOAD_DONE);
        case GameAction::RequireTravelData:
            Analytics::Report(UmengEvents::ev_button_gotravel);
            return StateLoadWindow::OpenWindow(true, RequireTravelDataCallBack);
        default: return CommonRoomState::OnAction(action, data);
    }
}

void TerraceState::ChangeRole() {
    Main& main = *Main::Instance;
    // Calendar dates are compared, not 24 hours: a player created at 23:50 is refused until
    // midnight and may change role ten minutes later.
    if (main.UserManager->GetCreateTime().Date() == ServiceTime::CurTime().Date()) {
        return main.EventBus->FireEvent(EventId::CHANGE_ROLE_NOT);
    }
    Pet().Data()->MoveShadowOut();
    Pet().Animator->Play("roleselect_out");
    main.EventBus->FireEvent(EventId::CHANGE_ROLE);
}

void TerraceState::StartFruitGame() {
    Analytics::Report(UmengEvents::ev_button_slice_fruit);
    const FriendMsgController& messages = *Main::Instance->FriendMsgController;
    // With both kinds of message waiting, the result window wins and the challenge is not opened
    // by this press.
    if (messages.HasFruitResultMsg()) {
        WindowManager::OpenWindow(WindowType::ChallengeResultWindow);
    } else if (messages.HasFruitChallengeMsg()) {
        WindowManager::OpenWindow(WindowType::FromChallengeWindow);
    } else {
        // Clears any challenge set earlier, so this round starts without an opponent.
        ThrowFruitManager::Instance().SetChallenge(nullptr, 0);
        if (MainWindow::Instance) MainWindow::Instance->StartSmallGame();
    }
}

void TerraceState::AdsDoneDel() {
    constexpr int boxDrop = 40004;
    Analytics::Report(UmengEvents::ev_zhujiemianbox_get);
    // The effect is optional; the award below is granted without it as well.
    if (VisitEffect::Instance) VisitEffect::Instance->OpenBoxEffect();
    AwardBox(boxDrop, AdsManager::AndroidAdsType::Terrace);
}

}  // namespace tuvo

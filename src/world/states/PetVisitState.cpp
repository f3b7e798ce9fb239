/*
 * Runs a stay in another player's outdoor world and the ways out of it. Ways out that the player
 * chooses first upload what was taken, then raise the curtain and leave behind it. Going home
 * takes two steps: BackSelfHouse asks the server, and the later MainOpenPet action makes the
 * actual change of state. Moving on to another home works alike, with OpenVisit as the second
 * step.
 */
#include "world/states/PetVisitState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "economy/GiftManager.h"
#include "framework/GameLog.h"
#include "net/GameNetwork.h"
#include "net/services/PetService.h"
#include "net/services/social/RankService.h"
#include "platform/Analytics.h"
#include "ui/WindowManager.h"
#include "ui/common/StateLoadWindow.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

constexpr int ShowFriendList = 1;
constexpr int AnyHome = -1;

}  // namespace

void PetVisitState::OnEnter(BaseGameState* previousState, const Value& data) {
    PetWorldState::OnEnter(previousState, data);
    m_visitWindow = WindowManager::OpenWindow(WindowType::VisitPetWin);
    Main::Instance->VisitController->ChangeVisitEvent();
    Main::Instance->PetManager->InVisitState();
    GameLog::Error("PetVisitState Enter.");
}

void PetVisitState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    WindowManager::CloseWindow(m_visitWindow);
    Main::Instance->PetManager->ExitVisitState();
}

// A game paused here may never come back: the owner hears of the steals now, as on leaving the world.
void PetVisitState::OnAppPause() {
    PetWorldState::OnAppPause();
    UploadSteals();
}

void PetVisitState::OnAction(GameAction gameAction, const Value& data) {
    using enum GameAction;
    switch (gameAction) {
        case BackButton:
            UploadSteals();
            // The curtain stays shut until the server has answered; Arrive, called for
            // MainOpenPet, then lifts it.
            return StateLoadWindow::OpenWindow(false, {this, &PetVisitState::BackSelfHouse});
        case VisitPetHouseChange:
            UploadSteals();
            return StateLoadWindow::OpenWindow(false, [this] { Arrive(GameStateManager->VisitTerraceState); });
        // A search that carries no id asks for AnyHome, so -1 goes to the server in place of a
        // user.
        case SearchVisit: UploadSteals(); return RequestVisit(Cmd::FriendMsgType::F_FARM, data.Or(AnyHome));
        case FriendVisit:
            UploadSteals();
            return RequestVisit(data.As<Cmd::FriendMessage>().type, data.As<Cmd::FriendMessage>().visitId);
        case GameAction::OpenVisit: return PetWorldState::OpenVisit();
        // No curtain is raised here and nothing is uploaded: BackButton did both before the
        // request whose answer fires this action.
        case MainOpenPet: return Arrive(GameStateManager->PetState);
        case OpenFriendWindow: return RequestFriends(ShowFriendList);
        case OpenTop:
            Main::Instance->GameNetwork->RankService->SendRandData();
            return Analytics::Report(UmengEvents::ev_top_1025);
        // From the tired pet's window, when a steal finds the pet too tired and the diamonds short.
        case OpenDiamondWindow: return Main::Instance->GiftManager->OpenDiamondGift();
        default: return;
    }
}

// The host is read from the VisitController at the moment of the call, so callers upload before
// they ask for another home. Without a host nothing is sent.
void PetVisitState::UploadSteals() {
    const auto& host = Main::Instance->VisitController->UserInfo;
    if (host) Main::Instance->GameNetwork->PetService->UploadPetOp(host->id);
}

// The answer to the upload fires `MainOpenPet`, which brings the player home.
void PetVisitState::BackSelfHouse() {
    Main::Instance->VisitController->OnVisitExit();
    Main::Instance->GameNetwork->RequestMsg();
    Main::Instance->GameNetwork->PetService->UploadPetInfo();
}

}  // namespace tuvo

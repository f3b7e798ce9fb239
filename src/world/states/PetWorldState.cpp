/*
 * Holds the travel steps that the outdoor worlds share. RequestVisit stores the kind of visit and
 * sends the request behind the curtain; when the answer comes back as an action, OpenVisit reads
 * the stored kind to choose the destination. Arrive makes the change of state and then announces
 * that the load is done.
 */
#include "world/states/PetWorldState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "net/GameNetwork.h"
#include "net/services/social/FriendSysService.h"
#include "net/services/social/VisitService.h"
#include "pet/CharacterController.h"
#include "platform/Analytics.h"
#include "progression/tasks/TaskManager.h"
#include "rooms/CommonRoomState.h"
#include "ui/common/StateLoadWindow.h"

namespace tuvo {

void PetWorldState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    // Only a room is remembered as the way back. For any other state, or none, the cast gives null
    // and the terrace is taken.
    ExitToState = dynamic_cast<CommonRoomState*>(previousState) ? previousState : GameStateManager->TerraceState;
    Main::Instance->TuvoCharacter->Hide();
}

void PetWorldState::RequestVisit(Cmd::FriendMsgType kind, int userId, int type, VisitController::VType visitType) {
    curVisitType = kind;
    StateLoadWindow::OpenWindow(true,
                                [=] { Main::Instance->GameNetwork->VisitService->NewVisit(userId, type, visitType); });
}

void PetWorldState::OpenVisit() {
    if (curVisitType == Cmd::FriendMsgType::F_FARM || curVisitType == Cmd::FriendMsgType::F_PASTURE) {
        Arrive(GameStateManager->PetVisitState);
    } else {
        Arrive(GameStateManager->VisitTerraceState);
    }
    // Counted on arrival and not in RequestVisit, so that a request without an answer earns
    // nothing towards the task.
    Main::Instance->TaskManager->RefreshTask(DailyTaskID::VisitFriend, 1);
}

void PetWorldState::Arrive(BaseGameState* state) {
    // All worlds share one scene, whose objects must start afresh for each.
    if (state->LevelEnum() == LevelEnum()) GameStateManager->ForceStateReload = true;
    ChangeState(state);
    Main::Instance->EventBus->FireEvent(EventId::STATE_LOAD_DONE);
}

void PetWorldState::RequestFriends(int openState) {
    Analytics::Report(UmengEvents::ev_button_droparound);
    FriendSysService& friends = *Main::Instance->GameNetwork->FriendSysService;
    friends.RequestFansInfo(1, 0);
    friends.RequestFriendInfo(openState, true, true);
}

}  // namespace tuvo

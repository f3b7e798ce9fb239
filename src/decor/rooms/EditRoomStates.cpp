/*
 * Takes the player into decorating a room and back out. Entering hides the character, settles the
 * way back, gives the controller the room and opens the window; leaving ends the edit and closes
 * that window. BackButton uses the way back recorded on entry, and the other actions pass on to
 * EditState.
 */
#include "decor/rooms/EditRoomStates.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "decor/rooms/RoomEditController.h"
#include "pet/CharacterController.h"
#include "rooms/CommonRoomState.h"
#include "social/VisitRoomState.h"
#include "ui/WindowManager.h"

namespace tuvo {

EditController<RoomItem, RoomItemCategory>& CommonEditRoomState::Controller() const {
    return *Main::Instance->RoomEditController;
}

void CommonEditRoomState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    Main::Instance->TuvoCharacter->Hide();
    CheckAndSetPreviousState(previousState, data);
    // Has to precede the opening of the window, which reads the room from the controller and
    // closes itself if there is none.
    Main::Instance->RoomEditController->OnEditEnter(Room);
    EditWindow = WindowManager::OpenWindow(WindowType::RoomEditWin);
    // The window may open only after this selection; its OnOpen then asks the controller for the
    // selected item, so nothing is missed.
    if (data.Is<ShareData>()) Controller().CheckAndSelectDefaultCategoryOrItem(data.As<ShareData>());
}

void CommonEditRoomState::CheckAndSetPreviousState(BaseGameState* previousState, const Value& data) {
    // Share data names its own way back and outranks whatever state the player came from.
    if (data.Is<ShareData>()) {
        const auto share = data.As<ShareData>();
        ReturnTo(share.ReturnToState, share.ReturnToLevel);
    } else if (dynamic_cast<VisitRoomState*>(previousState)) {
        ReturnTo(previousState);
    } else if (dynamic_cast<CommonRoomState*>(previousState)) {
        // Goes by the room of this state, not of the previous one: editing the kitchen leads back
        // to the kitchen.
        ReturnTo(GetCorrespondingNonEditState());
    } else if (!ExitToState) {
        // Reached only while no way back is recorded. Otherwise an unrelated previous state leaves
        // the earlier one standing.
        ReturnTo(GameStateManager->TerraceState);
    }
}

BaseGameState* CommonEditRoomState::GetCorrespondingNonEditState() const {
    if (Room == tuvo::Room::Kitchen) return GameStateManager->KitchenState;
    if (Room == tuvo::Room::Bathroom) return GameStateManager->BathroomState;
    if (Room == tuvo::Room::Bedroom) return GameStateManager->BedroomState;
    return GameStateManager->TerraceState;
}

void CommonEditRoomState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    Controller().OnEditExit();
    WindowManager::CloseWindow(EditWindow);
}

void CommonEditRoomState::OnAction(GameAction gameAction, const Value& data) {
    if (gameAction == GameAction::BackButton) {
        ChangeState(ExitToState, ExitToStateLevel);
    } else {
        EditState::OnAction(gameAction, data);
    }
}

void CommonEditRoomState::AnswerPurchase(BuyState result, const AddOnPtr& addOn) {
    // Taken here because AnswerPayment has no reaction to this result.
    if (result == BuyState::ItemLockedByLevel) {
        WindowManager::OpenWindow(WindowType::ItemLockedWindow, {addOn});
    } else {
        AnswerPayment(result, addOn);
    }
}

}  // namespace tuvo

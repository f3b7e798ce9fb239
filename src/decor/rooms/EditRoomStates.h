/*
 * Declares the states for decorating; the common class does all the work, and the four states
 * derived from it differ only in the room they pass.
 */
#pragma once

#include "decor/edit/EditState.h"
#include "decor/rooms/RoomItem.h"

namespace tuvo {

// Decorating one room: the pet steps out, and the decoration window is open until the player goes back.
class CommonEditRoomState : public EditState<RoomItem, RoomItemCategory> {
public:
    // Decides the scene, the room given to the controller and the state to go back to. The member
    // hides the type of the same name, so inside these classes the type is written tuvo::Room.
    const tuvo::Room* const Room;

    const Level* LevelEnum() const override { return Room->EditLevel; }
    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction gameAction, const Value& data) override;

protected:
    CommonEditRoomState(tuvo::GameStateManager* manager, const tuvo::Room* room) : EditState(manager), Room(room) {}

private:
    // All room states share the one controller held by Main, which is why each entry has to tell
    // it the room anew.
    EditController<RoomItem, RoomItemCategory>& Controller() const override;
    void AnswerPurchase(BuyState result, const AddOnPtr& addOn) override;
    void CheckAndSetPreviousState(BaseGameState* previousState, const Value& data);
    BaseGameState* GetCorrespondingNonEditState() const;

    // Kept from OnEnter, so that OnExit closes the window this state opened.
    Ref<WindowBase> EditWindow;
};

class EditTerraceState : public CommonEditRoomState {
public:
    explicit EditTerraceState(tuvo::GameStateManager* manager) : CommonEditRoomState(manager, tuvo::Room::Terrace) {}
};

class EditKitchenState : public CommonEditRoomState {
public:
    explicit EditKitchenState(tuvo::GameStateManager* manager) : CommonEditRoomState(manager, tuvo::Room::Kitchen) {}
};

class EditBathroomState : public CommonEditRoomState {
public:
    explicit EditBathroomState(tuvo::GameStateManager* manager) : CommonEditRoomState(manager, tuvo::Room::Bathroom) {}
};

class EditBedroomState : public CommonEditRoomState {
public:
    explicit EditBedroomState(tuvo::GameStateManager* manager) : CommonEditRoomState(manager, tuvo::Room::Bedroom) {}
};

}  // namespace tuvo

/*
 * Adds the role change, the fruit game, travel and the award box to the common room.
 */
#pragma once

#include "rooms/CommonRoomState.h"

namespace tuvo {

// The living room, where the pet is played with.
class TerraceState : public CommonRoomState {
public:
    explicit TerraceState(tuvo::GameStateManager* manager);

    const Level* LevelEnum() const override { return Level::Terrace; }
    const tuvo::Room* Room() const override;
    BaseGameState* EditState() const override;

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

private:
    void ChangeRole();
    void StartFruitGame();
    // Runs as the advertisement's callback, and is where the box's award is granted.
    void AdsDoneDel();
};

}  // namespace tuvo

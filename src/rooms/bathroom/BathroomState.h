#pragma once

#include "rooms/CommonRoomState.h"

namespace tuvo {

// The bathroom, with the shower, the toilet and the way to the basin.
class BathroomState : public CommonRoomState {
public:
    explicit BathroomState(tuvo::GameStateManager* manager);

    const Level* LevelEnum() const override { return Level::Bathroom; }
    const tuvo::Room* Room() const override;
    BaseGameState* EditState() const override;

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnPreExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

private:
    // True when the action disturbed a toilet visit.
    bool HandleWhilePeeing(GameAction action);
    void ShakeOffSoap();
    void GoPee();
};

}  // namespace tuvo

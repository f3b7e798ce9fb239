#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

class TravelWindow;

// The travel scene: the pet stands by the door, ready for an outing, with the travel window over it.
class TravelState : public BaseGameState {
public:
    explicit TravelState(tuvo::GameStateManager* manager);
    const Level* LevelEnum() const override { return Level::Travel; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

    // A photo id as the outing's answer gives it, in text or as a number; 0 for none.
    static int PhotoIdOf(const Value& data);

    Ref<TravelWindow> travelWindow;

private:
    void AdsDoneDel();
};

}  // namespace tuvo

#pragma once

#include "world/states/PetWorldState.h"

namespace tuvo {

class WindowBase;

// A friend's outdoor world. Whichever way the player leaves it, quitting the game included, what was taken there is
// reported first.
class PetVisitState : public PetWorldState {
public:
    using PetWorldState::PetWorldState;

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction gameAction, const Value& data) override;
    void OnAppPause() override;

private:
    void UploadSteals();
    void BackSelfHouse();

    Ref<WindowBase> m_visitWindow;
};

}  // namespace tuvo

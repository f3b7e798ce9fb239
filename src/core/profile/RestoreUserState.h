#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

// Asks whether the server's copy of the profile should replace the one on this device.
class RestoreUserState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    const Level* LevelEnum() const override { return Level::RestoreUser; }
    void OnEnter(BaseGameState* previousState, const Value& data) override;
    // `Close` restores; `BackButton` keeps the local profile.
    void OnAction(GameAction gameAction, const Value& data) override;

private:
    BaseGameState* ExitState = nullptr;
};

}  // namespace tuvo

#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

class WindowBase;

// The online farm: its scene and its window, left through the curtain to the terrace.
class FarmState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    const Level* LevelEnum() const override { return Level::Farm; }
    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;
    void OnAppPause() override;
    void OnAppResume() override;

private:
    Ref<WindowBase> currentWindow;
};

}  // namespace tuvo

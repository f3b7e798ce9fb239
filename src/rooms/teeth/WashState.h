#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

class WindowBase;

// Tooth brushing at the basin.
class WashState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    // A tool finished its work during the last visit.
    static inline bool washed = false;

    const Level* LevelEnum() const override { return Level::Wash; }
    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnPreExit(BaseGameState* nextState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

private:
    Ref<WindowBase> m_window;
};

}  // namespace tuvo

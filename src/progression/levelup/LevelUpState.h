#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

class LevelUpSceneController;

// The scene of the level ladder, in which each level's unlocks are browsed. Their cards lead to the shops and back
// here, and closing the ladder goes back to the room.
class LevelUpState : public BaseGameState {
public:
    explicit LevelUpState(tuvo::GameStateManager* manager);

    const Level* LevelEnum() const override { return Level::LevelUp; }
    void OnPreEnter(BaseGameState* previousState, const Value& data) override;
    // The data may be the level whose rewards to show.
    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

    LevelUpSceneController& SceneController() const;

    // The room that the player first came from.
    BaseGameState* ExitToState = nullptr;

private:
    BaseGameState* GetEditState(const Value& data) const;
};

}  // namespace tuvo

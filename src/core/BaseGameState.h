#pragma once

#include "core/GameAction.h"
#include "core/Level.h"
#include "framework/StateManager.h"

namespace tuvo {

class GameStateManager;
class TuvoSceneController;

// One of the modes the game can be in: a room, a shop, a mini-game. A state that shows the pet has a scene
// controller, to which these hooks are passed on.
class BaseGameState : public StateMachine<BaseGameState, GameAction>::State {
public:
    explicit BaseGameState(tuvo::GameStateManager* manager);

    virtual const Level* LevelEnum() const = 0;
    std::string Tag() const { return TypeName(typeid(*this)); }
    // There is a scene controller, and a role has been chosen.
    virtual bool IsTuvoController() const;

    // After a change of scene, `OnExit` runs when the state's own scene objects are gone already.
    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction /*gameAction*/, const Value& /*data*/) override {}
    // False for an action that the state cannot answer at this moment: a button's press is then lost, and an answer
    // from the server that asks for it tries again in the next frames.
    virtual bool TakesAction(GameAction /*gameAction*/) const { return true; }
    void OnUpdate() override;
    void OnAppPause() override;
    void OnAppResume() override;

    tuvo::GameStateManager* const GameStateManager;
    std::shared_ptr<tuvo::TuvoSceneController> TuvoSceneController;
};

}  // namespace tuvo

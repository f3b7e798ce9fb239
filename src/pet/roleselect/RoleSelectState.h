#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

// The first run: the player chooses a pet, or takes back the one that the server remembers.
class RoleSelectState : public BaseGameState {
public:
    explicit RoleSelectState(tuvo::GameStateManager* manager);

    const Level* LevelEnum() const override { return Level::RoleSelect; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnPreExit(BaseGameState* nextState, const Value& data) override;
    void OnUpdate() override;
    void OnAction(GameAction gameAction, const Value& data) override;

private:
    bool OfferRestore();
    bool OpensHub(BaseGameState* previousState, const Value& data) const;

    // The hub of the front of the house is open, rather than the choice of a pet.
    bool m_atHub = false;
    void FinishChoice();
    void Restore();
};

}  // namespace tuvo

/*
 * Declares the game state that routes feeding actions to the kitchen's scene controller.
 */
#pragma once

#include "rooms/CommonRoomState.h"

namespace tuvo {

class KitchenSceneController;

// The kitchen, where the pet is fed.
class KitchenState : public CommonRoomState {
public:
    explicit KitchenState(tuvo::GameStateManager* manager);

    const Level* LevelEnum() const override { return Level::Kitchen; }
    const tuvo::Room* Room() const override;
    BaseGameState* EditState() const override;

    // The base class's controller as its concrete type, for callers that need the row of plates.
    KitchenSceneController& SceneController() const;

    void OnAction(GameAction action, const Value& data) override;

private:
    void AdsDoneDel();
};

}  // namespace tuvo

#pragma once

#include "core/BaseGameState.h"
#include "net/messages/Social.h"
#include "social/VisitController.h"

namespace tuvo {

// What the player's own outdoor world and a friend's have in common: the scene, the way out, and the ways on to
// somebody else's home.
class PetWorldState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    const Level* LevelEnum() const override { return Level::Pet; }
    void OnEnter(BaseGameState* previousState, const Value& data) override;

    BaseGameState* ExitToState = nullptr;

protected:
    // Closes the curtain and asks the server for a home; its answer comes back as `GameAction::OpenVisit`.
    void RequestVisit(Cmd::FriendMsgType kind, int userId, int type = 0,
                      VisitController::VType visitType = VisitController::VType::Normal);
    void OpenVisit();
    // Changes state behind the closed curtain, and lifts it.
    void Arrive(BaseGameState* state);
    void RequestFriends(int openState);

private:
    // Farm and pasture visits lead outdoors, all others to the friend's terrace.
    Cmd::FriendMsgType curVisitType{};
};

}  // namespace tuvo

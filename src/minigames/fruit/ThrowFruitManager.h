#pragma once

#include "framework/Singleton.h"
#include "net/messages/Social.h"

namespace tuvo {

// The fruit-throwing game and the friend's challenge that it answers.
// TODO(minigames): the game itself.
class ThrowFruitManager : public Singleton<ThrowFruitManager> {
public:
    // Starts a new game.
    void Init() {}
    // Null for a free game.
    void SetChallenge(const Cmd::FriendMessage* /*challenge*/, int /*score*/) {}
};

}  // namespace tuvo

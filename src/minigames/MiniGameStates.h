/*
 * Gives each ranked mini-game a state type of its own that differs from the others only in the
 * level it names. Constructors are inherited from BaseGameState through MiniGameState, and
 * everything apart from LevelEnum comes from there too. MiniGameState does not override LevelEnum
 * itself, so each new game needs a class that does, returning its own Level entry.
 */
#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

// The states of the six ranked mini-games. Nothing enters them yet.
// TODO(minigames): their scenes, windows and actions.
class MiniGameState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;
};

class MiniGameMoleState : public MiniGameState {
public:
    using MiniGameState::MiniGameState;
    const Level* LevelEnum() const override { return Level::MiniGameMole; }
};

class MiniGameBirdState : public MiniGameState {
public:
    using MiniGameState::MiniGameState;
    const Level* LevelEnum() const override { return Level::MiniGameBird; }
};

class MiniGameRaceState : public MiniGameState {
public:
    using MiniGameState::MiniGameState;
    const Level* LevelEnum() const override { return Level::MiniGameRace; }
};

class MiniGameDotState : public MiniGameState {
public:
    using MiniGameState::MiniGameState;
    const Level* LevelEnum() const override { return Level::MiniGameDot; }
};

class MiniGameLinkState : public MiniGameState {
public:
    using MiniGameState::MiniGameState;
    const Level* LevelEnum() const override { return Level::MiniGameLink; }
};

class MiniGameBubbleState : public MiniGameState {
public:
    using MiniGameState::MiniGameState;
    const Level* LevelEnum() const override { return Level::MiniGameBubble; }
};

}  // namespace tuvo

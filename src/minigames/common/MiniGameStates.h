#pragma once

#include "core/BaseGameState.h"
#include "minigames/common/MiniGameManager.h"

namespace tuvo {

// A ranked mini-game: its own scene, the pet hidden and having fun, and the common mini-game window over it. The back
// button always leads to the terrace.
class MiniGameState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    virtual MiniGameManager::Game GameValue() const = 0;

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction gameAction, const Value& data) override;
    void OnAppResume() override;

protected:
    // Between opening the common window and naming the game.
    virtual void OnEnterExtra() {}

private:
    // The pet's fun rises at the rate of play while a game is open.
    static void StartPlaying();
};

template <MiniGameManager::Game G, const Level* const* L>
class MiniGameStateOf : public MiniGameState {
public:
    using MiniGameState::MiniGameState;
    MiniGameManager::Game GameValue() const override { return G; }
    const Level* LevelEnum() const override { return *L; }
};

class MiniGameMoleState : public MiniGameStateOf<MiniGameManager::Game::Mole, &Level::MiniGameMole> {
public:
    using MiniGameStateOf::MiniGameStateOf;
};

class MiniGameBirdState : public MiniGameStateOf<MiniGameManager::Game::Bird, &Level::MiniGameBird> {
public:
    using MiniGameStateOf::MiniGameStateOf;
};

// Runs at 60 frames a second on a strong device.
class MiniGameRaceState : public MiniGameStateOf<MiniGameManager::Game::Race, &Level::MiniGameRace> {
public:
    using MiniGameStateOf::MiniGameStateOf;
    void OnExit(BaseGameState* nextState, const Value& data) override;

protected:
    void OnEnterExtra() override;
};

class MiniGameDotState : public MiniGameStateOf<MiniGameManager::Game::Dot, &Level::MiniGameDot> {
public:
    using MiniGameStateOf::MiniGameStateOf;
};

class MiniGameLinkState : public MiniGameStateOf<MiniGameManager::Game::Link, &Level::MiniGameLink> {
public:
    using MiniGameStateOf::MiniGameStateOf;
};

// Builds a fresh bubble board on entry, before the scene's first frame shows it.
class MiniGameBubbleState : public MiniGameStateOf<MiniGameManager::Game::Bubble, &Level::MiniGameBubble> {
public:
    using MiniGameStateOf::MiniGameStateOf;

protected:
    void OnEnterExtra() override;
};

}  // namespace tuvo

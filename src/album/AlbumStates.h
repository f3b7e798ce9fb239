#pragma once

#include "album/travel/TravelState.h"
#include "core/BaseGameState.h"

namespace tuvo {

class WindowBase;

// A state that shows one window while the pet is hidden, and that Back leaves for where it came from. The window
// closes with the state.
class AlbumWindowState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

protected:
    // Each kind of state remembers its own between visits.
    virtual BaseGameState* ExitTo() const = 0;

    Ref<WindowBase> Window;
};

// The camera photos. Back goes to the room it was entered from, or to the one remembered, or to the terrace.
class ARState : public AlbumWindowState {
public:
    using AlbumWindowState::AlbumWindowState;
    const Level* LevelEnum() const override { return Level::AR; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;

    static inline BaseGameState* ExitToState = nullptr;

protected:
    BaseGameState* ExitTo() const override { return ExitToState; }
};

// The picture book. Back goes to the room it was entered from, or to the room of an earlier visit.
class PaintState : public AlbumWindowState {
public:
    using AlbumWindowState::AlbumWindowState;
    const Level* LevelEnum() const override { return Level::Paint; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;

    static inline BaseGameState* ExitToState = nullptr;

protected:
    BaseGameState* ExitTo() const override { return ExitToState; }
};

// The alphabet corner. Back goes to the room it was entered from, or to the room of an earlier visit.
class AbcStudyState : public AlbumWindowState {
public:
    using AlbumWindowState::AlbumWindowState;
    const Level* LevelEnum() const override { return Level::AbcStudy; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;

    static inline BaseGameState* ExitToState = nullptr;

protected:
    BaseGameState* ExitTo() const override { return ExitToState; }
};

}  // namespace tuvo

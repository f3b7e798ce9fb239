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

// Where Back leads from a kind of state, kept in `ExitToState` between visits, one for each kind.
template <class State>
class RememberingExit : public AlbumWindowState {
public:
    using AlbumWindowState::AlbumWindowState;

    static inline BaseGameState* ExitToState = nullptr;

protected:
    BaseGameState* ExitTo() const override { return ExitToState; }
};

// The camera photos. Back goes to the room it was entered from, or to the one remembered, or to the terrace.
class ARState : public RememberingExit<ARState> {
public:
    using RememberingExit::RememberingExit;
    const Level* LevelEnum() const override { return Level::AR; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;
};

// The picture book. Back goes to the room it was entered from, or to the room of an earlier visit.
class PaintState : public RememberingExit<PaintState> {
public:
    using RememberingExit::RememberingExit;
    const Level* LevelEnum() const override { return Level::Paint; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;
};

// The alphabet corner. Back goes to the room it was entered from, or to the room of an earlier visit.
class AbcStudyState : public RememberingExit<AbcStudyState> {
public:
    using RememberingExit::RememberingExit;
    const Level* LevelEnum() const override { return Level::AbcStudy; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;
};

}  // namespace tuvo

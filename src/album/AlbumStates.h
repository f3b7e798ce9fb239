#pragma once

#include "album/travel/TravelState.h"
#include "core/BaseGameState.h"

namespace tuvo {

class WindowBase;

// The camera photos. Back goes to the room it was entered from, or to the one remembered, or to the terrace.
class ARState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;
    const Level* LevelEnum() const override { return Level::AR; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

    static inline BaseGameState* ExitToState = nullptr;
    Ref<WindowBase> PhotoWindow;
};

// The picture book. Back goes to the room it was entered from, or to the room of an earlier visit.
class PaintState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;
    const Level* LevelEnum() const override { return Level::Paint; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

    // Kept between visits.
    static inline BaseGameState* ExitToState = nullptr;

    Ref<WindowBase> DrawingWindow;
};

// The alphabet corner. Back goes to the room it was entered from, or to the room of an earlier visit.
class AbcStudyState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;
    const Level* LevelEnum() const override { return Level::AbcStudy; }

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

    // Kept between visits.
    static inline BaseGameState* ExitToState = nullptr;
    Ref<WindowBase> StudyWindow;
};

}  // namespace tuvo

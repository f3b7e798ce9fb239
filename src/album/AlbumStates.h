#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

// The camera, the picture book, the alphabet corner and travel. Nothing enters these states yet.
// TODO(album): their scenes, windows and actions.

class ARState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;
    const Level* LevelEnum() const override { return Level::AR; }
};

class PaintState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;
    const Level* LevelEnum() const override { return Level::Paint; }
};

class AbcStudyState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;
    const Level* LevelEnum() const override { return Level::AbcStudy; }
};

class TravelState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;
    const Level* LevelEnum() const override { return Level::Travel; }
};

}  // namespace tuvo

#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

// The online farm. Nothing enters this state yet.
// TODO(onlinefarm): its scene, window and actions.
class FarmState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;
    const Level* LevelEnum() const override { return Level::Farm; }
};

}  // namespace tuvo

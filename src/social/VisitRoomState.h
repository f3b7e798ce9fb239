#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

// A room of the visited player's house. Nothing enters these states yet.
// TODO(social): their scenes, window and actions.
class VisitRoomState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void ShowBannerAds() {}
};

class VisitTerraceState : public VisitRoomState {
public:
    using VisitRoomState::VisitRoomState;
    const Level* LevelEnum() const override { return Level::VisitTerrace; }
};

class VisitKitchenState : public VisitRoomState {
public:
    using VisitRoomState::VisitRoomState;
    const Level* LevelEnum() const override { return Level::VisitKitchen; }
};

class VisitBathroomState : public VisitRoomState {
public:
    using VisitRoomState::VisitRoomState;
    const Level* LevelEnum() const override { return Level::VisitBathroom; }
};

class VisitBedroomState : public VisitRoomState {
public:
    using VisitRoomState::VisitRoomState;
    const Level* LevelEnum() const override { return Level::VisitBedroom; }
};

}  // namespace tuvo

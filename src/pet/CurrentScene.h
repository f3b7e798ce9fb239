#pragma once

namespace tuvo {

class TuvoSceneController;

// The pet scene controller of the current game state; null in a state without the pet.
TuvoSceneController* CurrentPetScene();
// Whether the current game state is one of the player's own four rooms.
bool IsInOwnRoom();
// Whether it is the player's own outdoor world or a friend's.
bool IsOutdoors();

}  // namespace tuvo

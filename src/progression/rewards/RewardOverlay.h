#pragma once

#include "framework/Prelude.h"

namespace tuvo {

class PetAlwaysTopWindow;

// The layer on which rewards fly to their counters.
namespace RewardOverlay {

// Null on a screen that has none.
Ref<PetAlwaysTopWindow> Current();

// Where the overlay's flights are to start for a point of the interface, and for one of the screen.
Vec3 StartAt(Vec3 interfacePoint);
Vec3 StartAtScreen(Vec2 screenPoint);

// Flies coins or diamonds; any other item has no counter.
void FlyMoney(int itemId, int amount, int icons, Vec3 from);
void Say(const std::string& text);

}  // namespace RewardOverlay

}  // namespace tuvo

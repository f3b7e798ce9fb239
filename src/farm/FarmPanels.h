#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}

// What the small panels over plots, pens and lands have in common.
namespace tuvo::FarmPanels {

// Leaves the sprite alone for a currency that has no icon.
void ShowCurrency(Sprite& sprite, int costType);

// Where a point of the world is seen, in interface units from the screen's bottom left corner.
Vec3 InterfacePoint(Vec3 worldPoint);
// The same for the middle of a panel that floats above that point and stays on the screen.
Vec3 PanelAbove(Vec3 worldPoint);

}  // namespace tuvo::FarmPanels

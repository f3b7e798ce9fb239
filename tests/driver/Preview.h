#pragma once

#include "framework/Prelude.h"

// Puts content on the screen without the game around it, for those who draw it.
namespace tuvo::driver::Preview {

// Widgets go under the interface's root, anything else into the world; a root or a camera that is missing is made.
void Show(std::string_view path, Vec3 position);
// A sheet of the sprites whose names begin like this.
void ShowSprites(std::string_view prefix);
void PlaceCamera(Vec3 position, Vec3 angles, float fieldOfView);

}  // namespace tuvo::driver::Preview

#pragma once

#include "engine/sprites/Bitmap.h"

namespace engine {

struct SpriteInfo;

// Paints a sprite from its element in the sheet, `scale` pixels to the interface unit. Mistakes in the sheet throw.
Bitmap PaintSprite(const SpriteInfo& sprite, float scale);

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// A part of a texture; its top left corner is at (Uv.x, Uv.y).
struct PictureRegion {
    const Texture* Page = nullptr;
    Rect Uv{0, 0, 1, 1};
};

// The pictures that the engine paints for itself, each on first use.
namespace StockPictures {

bool IsPattern(std::string_view name);
// A tile whose red says where the second colour shows, and whose green lightens or darkens.
const Texture& Pattern(std::string_view name);
// A white particle form, else the sprite of that name. A missing one is a fault, and has no page.
PictureRegion Named(std::string_view name, Vec2 sizeInPixels);

}  // namespace StockPictures
}  // namespace engine

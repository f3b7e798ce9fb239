#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ContentNode;
class Texture;

// The rim of a sprite that keeps its size when the sprite is stretched, in interface units.
struct SliceBorder {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

// What is known of a sprite without drawing it. It lives as long as the program.
struct SpriteInfo {
    std::string Name;
    std::string Atlas;
    Vec2 Size{0};  // natural, in interface units
    SliceBorder Border;
    std::shared_ptr<const ContentNode> Source;
};

// A picture on an atlas page. As in any texture, `Uv.Min()` is its top-left corner. While a copy of it lives, no other
// picture is painted over its place.
struct AtlasRegion {
    std::shared_ptr<Texture> Page;
    Rect Uv;
    std::shared_ptr<const void> Place;
};

// The sprites of all sheets under content/sprites. Each is painted when it is first drawn, at about the size it is
// drawn at.
namespace SpriteLibrary {

// The sprite of that atlas, else the first of that name in any atlas. An emoji is the name of its own picture.
// Null when there is none.
const SpriteInfo* Find(std::string_view name, std::string_view atlas = {});
// Like Find, but a missing sprite is a fault. The empty name quietly stands for no sprite.
const SpriteInfo* Get(std::string_view name, std::string_view atlas = {});
std::vector<const SpriteInfo*> All();

// `drawnSize` is in interface units; a sliced sprite passes its natural size. The region stays until a frame after
// `Atlas::ForgetUnshown` does not draw it; a copy keeps its picture for as long as the copy lives.
const AtlasRegion& Region(const SpriteInfo& sprite, Vec2 drawnSize);
// Whether `Region` has its picture already, or would paint it.
bool IsPainted(const SpriteInfo& sprite, Vec2 drawnSize);

// Adds a <sprites> element that is not a file of the sprites folder.
void AddSheet(const ContentNode& sheet);

}  // namespace SpriteLibrary

}  // namespace engine

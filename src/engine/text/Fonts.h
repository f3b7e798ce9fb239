#pragma once

#include <string_view>

#include "engine/sprites/Bitmap.h"

// The two installed fonts: one for writing, one with colour pictures. They are opened on first use.
namespace engine::Fonts {

// Opens them now. Throws an error that names the package to install when one is missing.
void Open();

// The width of a character as a share of the font size.
float Advance(char32_t character);

struct GlyphImage {
    Bitmap Picture;  // white; empty for a space
    Vec2 Offset{0};  // from the glyph's origin to the picture's bottom-left corner, in pixels
};
// With an `outline` above 0, the band that reaches that many pixels out from the glyph's edge.
GlyphImage RenderGlyph(char32_t character, int pixelSize, int outline);

// How many characters at the start of `text` form one colour picture; 0 when it starts with writing.
std::size_t EmojiLength(std::u32string_view text);
// A square picture, about 128 pixels wide.
Bitmap RenderEmoji(std::string_view emoji);

}  // namespace engine::Fonts

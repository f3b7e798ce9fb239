#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// Lengths are in interface units.
struct TextStyle {
    float FontSize = 28;
    float MaxWidth = 0;  // 0 never wraps
    int MaxLines = 0;    // 0 for any number; text that is cut off ends in an ellipsis
    TextAlign Align = TextAlign::Center;
    float LineSpacing = 0;  // added between lines
    bool Markup = true;     // "[rrggbb]" or "[rrggbbaa]" begins a colour and "[-]" ends it
};

// A character, or a whole emoji, with its place in the text's box.
struct PlacedGlyph {
    std::u32string Characters;
    Vec2 Origin{0};  // on the baseline
    float Advance = 0;
    std::optional<Color> Colour;  // from the markup
    bool Emoji = false;
};

// A text broken into lines. Its box is as wide as the widest line and runs from (0, 0) at the bottom left to `Size`.
struct TextLayout {
    Vec2 Size{0};
    float FontSize = 0;
    int LineCount = 0;
    bool Truncated = false;
    Vec2 End{0};  // the bottom of a caret behind the last character
    std::vector<PlacedGlyph> Glyphs;
};

// Lines break between Chinese characters and between words, but never before a closing mark or after an opening one.
// Needs no screen.
TextLayout LayoutText(std::string_view text, const TextStyle& style);
// The same, with the font made smaller until the text fits `box`; a side of 0 sets no limit.
TextLayout LayoutTextToFit(std::string_view text, TextStyle style, Vec2 box);

float LineHeight(float fontSize);
// The text as the player reads it: without colour codes, nor style codes such as "[b]" and "[/b]".
std::string StripMarkup(std::string_view text);

}  // namespace engine

#pragma once

#include <vector>

#include "engine/sprites/SpriteLibrary.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TextPaint {
    Color Fill = Color::White();
    Color Outline = Color::Clear();
    float OutlineWidth = 0;
};

struct TextQuad {
    const AtlasRegion* Region = nullptr;  // lives at least until the frame is drawn
    Rect Area;                            // in the layout's box
    Color Colour;
};

// What to draw for a text, back to front. Glyphs are painted into the atlas on first use.
std::vector<TextQuad> TextQuads(const TextLayout& layout, const TextPaint& paint);
// Paints what the text needs into the atlas now. False when all of it was there already.
bool PaintText(const TextLayout& layout, const TextPaint& paint);

}  // namespace engine

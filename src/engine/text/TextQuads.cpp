/*
 * Turns a laid-out text into quads over atlas pictures, painting those that are not there yet.
 * Characters come from a cache kept here, by character, pixel size and outline, and emoji from
 * `SpriteLibrary`. Quads for characters point into that cache, so they must not be used after the
 * forgetter has dropped their entries. A shared count of paintings tells `PaintText` whether a
 * pass made anything new.
 */
#include "engine/text/TextQuads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/sprites/Atlas.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

// Font sizes share these few sizes of picture, which keeps the atlas small.
constexpr std::array PixelSizes{18, 24, 30, 36, 44, 54, 68, 86, 110, 150, 200};

// As shares of the font size.
constexpr float EmojiSide = 1.1f;
// How far the picture hangs below the baseline: at font size 100 it reaches from 19 below to 91
// above.
constexpr float EmojiDrop = 0.19f;

struct PaintedGlyph {
    AtlasRegion Region;
    Rect Area;          // from the glyph's origin, in pixels
    int LastDrawn = 0;  // the frame
};

// A map keeps its entries in place while others are added, which the region pointers in the quads
// rely on.
std::map<std::tuple<char32_t, int, int>, PaintedGlyph>& Known() {
    static std::map<std::tuple<char32_t, int, int>, PaintedGlyph> known;
    return known;
}

// Initialising this constant registers the callback; its value is not needed. Entries drawn in
// frame `drawnSince` itself stay.
[[maybe_unused]] const bool forgets = Atlas::AddForgetter([](int drawnSince) {
    std::erase_if(Known(), [&](const auto& entry) { return entry.second.LastDrawn < drawnSince; });
});

int PixelSizeFor(float fontSize) {
    // Takes the next size up, so pictures are mostly shrunk: 40 pixels use 44. Beyond 200 the
    // largest is stretched. The search needs the sizes in ascending order.
    const auto fitting = std::ranges::lower_bound(PixelSizes, static_cast<int>(fontSize * Atlas::PixelsPerUnit));
    return fitting == PixelSizes.end() ? PixelSizes.back() : *fitting;
}

// Glyphs and pictures painted so far.
int paintings = 0;

const PaintedGlyph& Painted(char32_t character, int pixelSize, int outline) {
    const auto [entry, isNew] = Known().try_emplace({character, pixelSize, outline});
    if (isNew) {
        ++paintings;
        const auto [picture, offset] = Fonts::RenderGlyph(character, pixelSize, outline);
        // A space has no picture, but its entry stays without a page, so it is not rendered again
        // at each use.
        if (!picture.Empty()) {
            entry->second = {Atlas::Shared().Add(picture), {offset.x, offset.y, picture.Size().x, picture.Size().y}};
        }
    }
    // Must follow the assignment above, which resets the frame to 0.
    entry->second.LastDrawn = Clock::FrameCount();
    return entry->second;
}

void AddCharacter(std::vector<TextQuad>& quads, const PlacedGlyph& glyph, float fontSize, float outline, Color colour) {
    const int pixelSize = PixelSizeFor(fontSize);
    const float unit = fontSize / pixelSize;
    // `unit` is the length of one picture pixel. If size 22 uses the 44-pixel picture it is 0.5,
    // and an outline of 2 becomes 4 pixels. A thin outline still gets one pixel.
    const int outlinePixels = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline / unit))) : 0;
    const PaintedGlyph& painted = Painted(glyph.Characters.front(), pixelSize, outlinePixels);
    if (!painted.Region.Page) return;
    const Vec2 corner = glyph.Origin + painted.Area.Min() * unit;
    quads.push_back(
        {&painted.Region, {corner.x, corner.y, painted.Area.width * unit, painted.Area.height * unit}, colour});
}

void AddEmoji(std::vector<TextQuad>& quads, const PlacedGlyph& glyph, float fontSize, float alpha) {
    const SpriteInfo* picture = SpriteLibrary::Find(EncodeUtf8(glyph.Characters));
    // The layout has already reserved the advance, so an unknown emoji leaves a gap.
    if (!picture) return;
    const float side = fontSize * EmojiSide;
    if (!SpriteLibrary::IsPainted(*picture, Vec2(side))) ++paintings;
    const Vec2 corner = glyph.Origin + Vec2((glyph.Advance - side) / 2, -fontSize * EmojiDrop);
    quads.push_back({&SpriteLibrary::Region(*picture, Vec2(side)),
                     {corner.x, corner.y, side, side},
                     Color::White().WithAlpha(alpha)});
}

}  // namespace

std::vector<TextQuad> TextQuads(const TextLayout& layout, const TextPaint& paint) {
    std::vector<TextQuad> quads;
    // All outlines come first, so that none covers a neighbouring character.
    if (paint.OutlineWidth > 0 && paint.Outline.a > 0) {
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            if (!glyph.Emoji) AddCharacter(quads, glyph, layout.FontSize, paint.OutlineWidth, paint.Outline);
        }
    }
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        // Markup replaces the fill colour but not its fading: alphas of 0.5 and 0.5 give 0.25.
        const Color colour = glyph.Colour ? glyph.Colour->WithAlpha(glyph.Colour->a * paint.Fill.a) : paint.Fill;
        if (glyph.Emoji) {
            AddEmoji(quads, glyph, layout.FontSize, colour.a);
        } else {
            AddCharacter(quads, glyph, layout.FontSize, 0, colour);
        }
    }
    return quads;
}

bool PaintText(const TextLayout& layout, const TextPaint& paint) {
    const int before = paintings;
    // The quads are dropped; the call is made for the painting, and it also marks the characters
    // as drawn in this frame.
    TextQuads(layout, paint);
    return paintings != before;
}

}  // namespace engine

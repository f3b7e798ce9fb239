#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Strings.h"

namespace engine {
namespace {

struct FontFile {
    const char* Path;
    const char* Package;
};
constexpr FontFile WritingFile{"/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", "fonts-lxgw-wenkai"};
constexpr FontFile PictureFile{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"};

// Large enough that whole pixels measure finely.
constexpr int MeasuringSize = 500;
constexpr SDL_Color Ink{255, 255, 255, 255};

constexpr char32_t Joiner = 0x200d;
constexpr char32_t AsPicture = 0xfe0f;
constexpr char32_t Keycap = 0x20e3;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font OpenFont(const FontFile& file, int size) {
    if (!TTF_WasInit()) TTF_Init();
    Font font(TTF_OpenFont(file.Path, size), TTF_CloseFont);
    if (!font) throw std::runtime_error(Format("Cannot open the font {}: install {}", file.Path, file.Package));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

TTF_Font* MeasuringFont() {
    static const Font font = OpenFont(WritingFile, MeasuringSize);
    return font.get();
}

TTF_Font* DrawingFont(int size, int outline) {
    static const Font font = OpenFont(WritingFile, size);
    TTF_SetFontOutline(font.get(), outline);
    TTF_SetFontSize(font.get(), size);
    return font.get();
}

TTF_Font* PictureFont() {
    static const Font font = OpenFont(PictureFile, 0);
    return font.get();
}

bool HasPicture(char32_t c) { return TTF_GlyphIsProvided32(PictureFont(), c); }
bool IsSkinTone(char32_t c) { return c >= 0x1f3fb && c <= 0x1f3ff; }
bool IsFlagLetter(char32_t c) { return c >= 0x1f1e6 && c <= 0x1f1ff; }

// Arrows, card suits and the like are in both fonts; they are writing unless a selector asks for the picture.
bool IsPictureByDefault(char32_t c) {
    if (c < 0x2300 || (c >= 0x2c00 && c < 0x1f000) || (c >= 0x25a0 && c < 0x25fd)) return false;
    return HasPicture(c);
}

// Even the bold face is too slender to read over a busy room. As a share of the font size, on each side of a stroke.
constexpr float ExtraWeight = 0.008f;

// With a clear margin that keeps the edges smooth.
Bitmap Thickened(const Bitmap& glyph, float pixels) {
    const int margin = static_cast<int>(pixels) + 2;
    const Bitmap source = glyph.Cropped({-1, -1, glyph.Size().x + 2, glyph.Size().y + 2});
    Bitmap thick(glyph.Width() + 2 * margin, glyph.Height() + 2 * margin);
    for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        thick.Draw(source, thick.Size() / 2.f + side * pixels, source.Size());
    }
    return thick;
}

}  // namespace

void Fonts::Open() {
    MeasuringFont();
    PictureFont();
}

float Fonts::Advance(char32_t character) {
    static std::unordered_map<char32_t, float> known;
    const auto [entry, isNew] = known.try_emplace(character, 0);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(MeasuringFont(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / MeasuringSize;
    }
    return entry->second;
}

Fonts::GlyphImage Fonts::RenderGlyph(char32_t character, int pixelSize, int outline) {
    TTF_Font* font = DrawingFont(pixelSize, 0);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
    if (left == right) return {};

    const Bitmap cell = Bitmap::FromSurface(TTF_RenderGlyph32_Blended(DrawingFont(pixelSize, outline), character, Ink));
    const Rect ink = cell.VisibleArea();
    if (ink.width == 0) return {};
    // The outline and the weight grow alike on all sides, so the centres agree.
    GlyphImage image{Thickened(cell.Cropped(ink), pixelSize * ExtraWeight)};
    image.Offset = Vec2(left + right, bottom + top) / 2.f - image.Picture.Size() / 2.f;
    return image;
}

std::size_t Fonts::EmojiLength(std::u32string_view text) {
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : U'\0'; };
    if (IsFlagLetter(at(0)) && IsFlagLetter(at(1))) return 2;
    if (!(at(1) == AsPicture ? HasPicture(at(0)) : IsPictureByDefault(at(0)))) return 0;
    std::size_t length = 1;
    while (true) {
        if (at(length) == AsPicture || at(length) == Keycap || IsSkinTone(at(length))) {
            length += 1;
        } else if (at(length) == Joiner && at(length + 1)) {
            length += 2;
        } else {
            return length;
        }
    }
}

Bitmap Fonts::RenderEmoji(std::string_view emoji) {
    const std::u32string characters = DecodeUtf8(emoji);
    if (characters.empty() || !HasPicture(characters.front())) {
        throw std::runtime_error(Format("The colour font has no picture for \"{}\"", emoji));
    }
    const Bitmap line = Bitmap::FromSurface(TTF_RenderUTF8_Blended(PictureFont(), std::string(emoji).c_str(), Ink));
    // The pictures are as high as the line, with some space left and right.
    const float side = line.Size().y;
    return line.Cropped({std::floor((line.Size().x - side) / 2), 0, side, side});
}

}  // namespace engine

#include "engine/text/Fonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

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
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(std::string("Cannot paint a picture: ") + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// Frees the surface; throws when it is null.
Bitmap FromSurface(SDL_Surface* surface) {
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(Own(surface).get(), SDL_PIXELFORMAT_RGBA32, 0));
    return Bitmap::FromStraight(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
}

// A font is read in many small pieces from all over its file. Here a seek costs nothing, and a read one system call.
struct FontStream : SDL_RWops {
    explicit FontStream(const char* path) : SDL_RWops(), File(open(path, O_RDONLY | O_CLOEXEC)) {
        size = [](SDL_RWops* stream) -> Sint64 { return lseek(Of(stream).File, 0, SEEK_END); };
        seek = [](SDL_RWops* stream, Sint64 offset, int from) {
            const Sint64 base = from == RW_SEEK_SET ? 0 : from == RW_SEEK_CUR ? Of(stream).Place : stream->size(stream);
            return Of(stream).Place = base + offset;
        };
        read = [](SDL_RWops* stream, void* bytes, std::size_t each, std::size_t count) {
            const ssize_t got = std::max<ssize_t>(0, pread(Of(stream).File, bytes, each * count, Of(stream).Place));
            Of(stream).Place += got;
            return got / each;
        };
        close = [](SDL_RWops* stream) { return ::close(std::unique_ptr<FontStream>(&Of(stream))->File); };
    }
    static FontStream& Of(SDL_RWops* stream) { return *static_cast<FontStream*>(stream); }

    int File;
    Sint64 Place = 0;
};

Font OpenFont(const FontFile& file, int size) {
    if (!TTF_WasInit()) TTF_Init();
    Font font(TTF_OpenFontRW(new FontStream(file.Path), true, size), TTF_CloseFont);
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
    // A change makes the font forget the glyph that it has loaded.
    static std::pair current(size, 0);
    if (std::exchange(current, {size, outline}) != std::pair(size, outline)) {
        TTF_SetFontOutline(font.get(), outline);
        TTF_SetFontSize(font.get(), size);
    }
    return font.get();
}

TTF_Font* PictureFont() {
    static const Font font = OpenFont(PictureFile, 0);
    return font.get();
}

bool HasPicture(char32_t c) { return TTF_GlyphIsProvided32(PictureFont(), c); }
bool IsSkinTone(char32_t c) { return c >= 0x1f3fb && c <= 0x1f3ff; }
bool IsFlagLetter(char32_t c) { return c >= 0x1f1e6 && c <= 0x1f1ff; }
// The letters and the end mark that follow a black flag to make the flag of a country's part.
bool IsFlagTag(char32_t c) { return c >= 0xe0020 && c <= 0xe007f; }

// Arrows, card suits and the like are in both fonts; they are writing unless a selector asks for the picture.
bool IsPictureByDefault(char32_t c) {
    if (c < 0x2300 || (c >= 0x2c00 && c < 0x1f000) || (c >= 0x25a0 && c < 0x25fd) || IsInvisibleMark(c)) return false;
    return HasPicture(c);
}

// Even the bold face is too slender to read over a busy room. As a share of the font size, on each side of a stroke.
constexpr float ExtraWeight = 0.008f;

// Four copies, moved to the four sides and laid over each other, with a clear margin that keeps the edges smooth.
Bitmap Thickened(const Bitmap& cell, Rect ink, float pixels) {
    const int whole = static_cast<int>(pixels), margin = whole + 2, reach = whole + 1;
    const float part = pixels - whole, border = float(margin + reach);
    // The ink alone of the glyph's part of the cell, a byte a pixel, read eight times for each pixel of the result.
    // What lies outside the cell is clear.
    const int left = static_cast<int>(ink.x - border), top = static_cast<int>(ink.y - border);
    const int width = static_cast<int>(ink.width + 2 * border), height = static_cast<int>(ink.height + 2 * border);
    std::vector<std::uint8_t> alpha(std::size_t(width) * height);
    for (int y = std::max(0, -top); y < std::min(height, cell.Height() - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(width, cell.Width() - left); ++x) {
            alpha[std::size_t(y) * width + x] = cell.At(left + x, top + y)[3];
        }
    }
    const std::ptrdiff_t steps[4][2] = {{whole, reach},
                                        {-whole, -reach},
                                        {std::ptrdiff_t(whole) * width, std::ptrdiff_t(reach) * width},
                                        {-std::ptrdiff_t(whole) * width, -std::ptrdiff_t(reach) * width}};
    Bitmap thick(width - 2 * reach, height - 2 * reach);
    for (int y = 0; y < thick.Height(); ++y) {
        for (int x = 0; x < thick.Width(); ++x) {
            const std::uint8_t* centre = alpha.data() + std::size_t(y + reach) * width + x + reach;
            bool inked = false;
            for (const auto& [near, far] : steps) inked = inked || centre[near] || centre[far];
            // No ink within reach leaves the pixel clear, as the bitmap starts.
            if (!inked) continue;
            const auto bare = [&](int side) {
                return 1 - (centre[steps[side][0]] * (1 - part) + centre[steps[side][1]] * part) / 255;
            };
            thick.At(x, y).fill(std::uint8_t(255.5f - 255 * bare(0) * bare(1) * bare(2) * bare(3)));
        }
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
    if (isNew && !IsInvisibleMark(character)) {
        int advance = 0;
        TTF_GlyphMetrics32(MeasuringFont(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / MeasuringSize;
    }
    return entry->second;
}

Fonts::GlyphImage Fonts::RenderGlyph(char32_t character, int pixelSize, int outline) {
    // One left alone, such as the joiner after half a family, draws nothing.
    if (IsInvisibleMark(character)) return {};
    TTF_Font* font = DrawingFont(pixelSize, 0);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
    if (left == right) return {};

    const Bitmap cell = FromSurface(TTF_RenderGlyph32_Blended(DrawingFont(pixelSize, outline), character, Ink));
    const Rect ink = cell.VisibleArea();
    if (ink.width == 0) return {};
    // The outline and the weight grow alike on all sides, so the centres agree.
    GlyphImage image{Thickened(cell, ink, pixelSize * ExtraWeight)};
    image.Offset = Vec2(left + right, bottom + top) / 2.f - image.Picture.Size() / 2.f;
    return image;
}

std::size_t Fonts::EmojiLength(std::u32string_view text) {
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : U'\0'; };
    if (IsFlagLetter(at(0)) && IsFlagLetter(at(1))) return 2;
    if (!(at(1) == AsPicture ? HasPicture(at(0)) : IsPictureByDefault(at(0)))) return 0;
    std::size_t length = 1;
    while (true) {
        if (at(length) == AsPicture || at(length) == Keycap || IsSkinTone(at(length)) || IsFlagTag(at(length))) {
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
    const Bitmap line = FromSurface(TTF_RenderUTF8_Blended(PictureFont(), std::string(emoji).c_str(), Ink));
    // Makes the font forget the picture, which goes into the atlas.
    TTF_SetFontHinting(PictureFont(), TTF_HINTING_NONE);
    // The pictures are as high as the line, with some space left and right.
    const float side = line.Size().y;
    return line.Cropped({std::floor((line.Size().x - side) / 2), 0, side, side});
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/ScreenChanges.h"

namespace engine {

// How far apart in brightness the pixels round one must lie for the smoothing to blur it; the smoothing pass weighs
// brightness as `SmoothingBrightness` does, with see-through counting as bright.
inline constexpr float SmoothingContrast = 0.06f;
// Of a pixel of the rough picture, red first; in 1/255000 of the range of a channel.
constexpr int SmoothingBrightness(std::uint32_t rgba) {
    const int red = rgba & 255, green = rgba >> 8 & 255, blue = rgba >> 16 & 255, alpha = rgba >> 24;
    return 299 * red + 587 * green + 114 * blue + 600 * (255 - alpha);
}

// Where the edges are to be smoothed anew: in `Edges` the smoothing pass runs; in `Flat` no pixel lies near enough to
// an edge to be blurred, so that a copy of the rough picture gives the same.
struct SmoothingAreas {
    std::vector<PixelBox> Edges;
    std::vector<PixelBox> Flat;

    bool Empty() const { return Edges.empty() && Flat.empty(); }
};

// The parts of `area` that lie within `reach` pixels of a pixel that differs between `now`, which holds the box `read`
// row by row, and `before`, a whole picture `width` pixels wide; all of `area` when `before` is empty. Elsewhere in
// `area` the edges smooth as they did in `before`. `read` must hold `area` grown by `cell`, as far as the picture goes.
// The parts are boxes of whole cells of `cell` pixels square on the picture's grid, so they may take a few pixels more
// than needed; `reach` is at most `cell`. Boxes of the same columns in a row are joined.
SmoothingAreas AreasToSmooth(std::span<const std::uint32_t> now, const PixelBox& read,
                             std::span<const std::uint32_t> before, int width, const PixelBox& area, int cell,
                             int reach);

// A few boxes that hold every pixel of `boxes` inside `within`, apart from one another: the tiles of `tile` pixels
// square that any of them touches, joined where a box over two holds at most `waste` pixels that neither holds, or
// while there are more than `most`, and each cut to what it holds.
std::vector<PixelBox> Gathered(std::span<const PixelBox> boxes, const PixelBox& within, int tile, long waste,
                               std::size_t most);

}  // namespace engine

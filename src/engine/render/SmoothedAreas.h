#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/ScreenChanges.h"

namespace engine {

// The parts of `area` that lie within `reach` pixels of a pixel that differs between `now`, which holds the box `read`
// row by row, and `before`, a whole picture `width` pixels wide. Elsewhere in `area` the edges smooth as they did in
// `before`. `read` must hold `area` grown by `reach`, as far as the picture goes. The parts are boxes of whole cells of
// `reach` pixels, so they may take a few pixels more than needed; boxes of the same columns in a row are joined.
std::vector<PixelBox> AreasToSmooth(std::span<const std::uint32_t> now, const PixelBox& read,
                                    std::span<const std::uint32_t> before, int width, const PixelBox& area, int reach);

}  // namespace engine

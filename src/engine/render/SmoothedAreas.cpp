#include "engine/render/SmoothedAreas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

enum class Cell : char { Kept, Edge, Flat };

// Rounds towards minus infinity.
int CellOf(int pixel, int cell) { return pixel >= 0 ? pixel / cell : -((cell - 1 - pixel) / cell); }

// The smoothing pass finds edges from the means of the four 2 x 2 blocks round a pixel, read with the sampler's
// rounding: each mean's brightness may lie a level of each channel beyond its pixels'. What lies this far apart can
// never reach the pass's contrast.
constexpr int OneLevelEach = 299 + 587 + 114 + 600;
constexpr int FlatBelow = int(SmoothingContrast * 255000) - 2 * OneLevelEach;

// The cells beside a cell, and the cell itself, as bits: (1 + dx) + 3 * (1 + dy) for dx and dy from -1 to 1.
constexpr int Beside(int dx, int dy) { return 1 << ((1 + dx) + 3 * (1 + dy)); }

// For each cell from `origin`, with a ring of cells round it, the cells that a difference between `now` and `before`
// inside it reaches, as bits of `Beside`: those that hold a pixel within `reach` of a pixel that differs.
std::vector<std::uint16_t> CellsThatDiffer(std::span<const std::uint32_t> now, const PixelBox& read,
                                           std::span<const std::uint32_t> before, int width, glm::ivec2 origin,
                                           int cell, int reach, glm::ivec2 ringed) {
    std::vector<std::uint16_t> reaches(std::size_t(ringed.x) * ringed.y, 0);
    // A cell's pixels that reach the cell before it and the cell after it, as bits from its first pixel.
    const std::uint64_t cellPixels = (std::uint64_t(1) << cell) - 1, reachBack = (std::uint64_t(1) << reach) - 1,
                        reachOn = cellPixels & ~((std::uint64_t(1) << (cell - reach)) - 1);
    // For each row of a cell, the cells reached by differing pixels in it, by the columns that these reach as bits
    // for -1, 0 and 1.
    std::vector<std::array<std::uint16_t, 8>> reachedBy(static_cast<std::size_t>(cell));
    for (int offset = 0; offset < cell; ++offset) {
        const int rows = (offset < reach ? 1 : 0) | 2 | (offset + reach >= cell ? 4 : 0);
        for (int columns = 0; columns < 8; ++columns) {
            int mask = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (columns >> (1 + dx) & 1 && rows >> (1 + dy) & 1) mask |= Beside(dx, dy);
                }
            }
            reachedBy[std::size_t(offset)][std::size_t(columns)] = std::uint16_t(mask);
        }
    }
    const int readWidth = read.High.x - read.Low.x;
    // The column of the box's first pixel, and how far into that column it lies.
    const int firstColumn = CellOf(read.Low.x - origin.x, cell) + 1;
    const int shift = read.Low.x - origin.x - (firstColumn - 1) * cell;
    // A row's differing pixels, as bits from the first pixel of its first column; a word to spare at the end.
    std::vector<std::uint64_t> differ(std::size_t(readWidth + shift + 63) / 64 + 1);
    const int words = int(differ.size()) - 1;
    const auto differing = [&](int from) {
        for (int word = from / 64; word < words; ++word) {
            std::uint64_t bits = differ[std::size_t(word)];
            if (word == from / 64) bits &= ~std::uint64_t(0) << (from % 64);
            if (bits) return word * 64 + std::countr_zero(bits);
        }
        return -1;
    };
    for (int y = read.Low.y; y < read.High.y; ++y) {
        const int row = CellOf(y - origin.y, cell) + 1;
        if (row < 0 || row >= ringed.y) continue;
        const std::uint32_t* seen = &now[std::size_t(y - read.Low.y) * readWidth];
        const std::uint32_t* was = &before[std::size_t(y) * width + read.Low.x];
        // A row as it was is passed over at once.
        if (std::memcmp(seen, was, std::size_t(readWidth) * sizeof *seen) == 0) continue;
        std::ranges::fill(differ, 0);
        int pixel = 0;
#ifdef __SSE2__
        for (; pixel + 4 <= readWidth; pixel += 4) {
            const __m128i same = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(seen + pixel)),
                                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(was + pixel)));
            const auto four = std::uint64_t(~_mm_movemask_ps(_mm_castsi128_ps(same)) & 15);
            if (four == 0) continue;
            const int at = pixel + shift;
            differ[std::size_t(at / 64)] |= four << (at % 64);
            if (at % 64 > 60) differ[std::size_t(at / 64 + 1)] |= four >> (64 - at % 64);
        }
#endif
        for (; pixel < readWidth; ++pixel) {
            const int at = pixel + shift;
            if (seen[pixel] != was[pixel]) differ[std::size_t(at / 64)] |= std::uint64_t(1) << (at % 64);
        }
        const std::array<std::uint16_t, 8>& reached = reachedBy[std::size_t(y - origin.y - (row - 1) * cell)];
        std::uint16_t* cells = &reaches[std::size_t(row) * ringed.x];
        // Only the columns that hold a differing pixel.
        for (int at = differing(0); at >= 0; at = differing((at / cell + 1) * cell)) {
            const int start = at / cell * cell, column = firstColumn + at / cell;
            // A cell is not looked at in a row once the rows before reached all that the row could.
            if (column < 0 || column >= ringed.x || (cells[column] & reached[7]) == reached[7]) continue;
            std::uint64_t pixels = differ[std::size_t(start / 64)] >> (start % 64);
            if (start % 64 != 0) pixels |= differ[std::size_t(start / 64 + 1)] << (64 - start % 64);
            pixels &= cellPixels;
            cells[column] |= reached[(pixels & reachBack ? 1 : 0) | 2 | (pixels & reachOn ? 4 : 0)];
        }
    }
    return reaches;
}

#ifdef __SSE2__
// The brightness of four pixels, less 600 * 255, as floats, which hold it exactly.
__m128 Brightness(const std::uint32_t* pixels) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)), zero = _mm_setzero_si128();
    const __m128i weights = _mm_setr_epi16(299, 587, 114, -600, 299, 587, 114, -600);
    // Red and green weighed together, and blue and alpha, for the first two pixels and for the last two.
    const __m128i low = _mm_madd_epi16(_mm_unpacklo_epi8(four, zero), weights);
    const __m128i high = _mm_madd_epi16(_mm_unpackhi_epi8(four, zero), weights);
    const __m128i halves =
        _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(low), _mm_castsi128_ps(high), _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i others =
        _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(low), _mm_castsi128_ps(high), _MM_SHUFFLE(3, 1, 3, 1)));
    return _mm_cvtepi32_ps(_mm_add_epi32(halves, others));
}
#endif

// Whether every pixel of `box` has neighbours of about its own brightness, as far as the picture goes.
bool IsFlat(std::span<const std::uint32_t> now, const PixelBox& read, PixelBox box) {
    box = box.Grown(1).Within(read);
    const int readWidth = read.High.x - read.Low.x;
    const int first = box.Low.x - read.Low.x, end = box.High.x - read.Low.x;
#ifdef __SSE2__
    // Four pixels at a time, the last four of a row overlapping the first where it holds fewer than eight.
    if (end - first >= 4) {
        __m128 low = _mm_set1_ps(1e9f), high = _mm_set1_ps(-1e9f);
        const __m128 flatBelow = _mm_set1_ps(float(FlatBelow));
        for (int y = box.Low.y; y < box.High.y; ++y) {
            const std::uint32_t* row = &now[std::size_t(y - read.Low.y) * readWidth];
            for (int x = first;; x = std::min(x + 4, end - 4)) {
                const __m128 brightness = Brightness(row + x);
                low = _mm_min_ps(low, brightness);
                high = _mm_max_ps(high, brightness);
                if (x == end - 4) break;
            }
            // One place of the four already apart by that much gives the answer early.
            if (_mm_movemask_ps(_mm_cmpge_ps(_mm_sub_ps(high, low), flatBelow))) return false;
        }
        __m128 lowest = _mm_min_ps(low, _mm_shuffle_ps(low, low, _MM_SHUFFLE(2, 3, 0, 1)));
        lowest = _mm_min_ps(lowest, _mm_shuffle_ps(lowest, lowest, _MM_SHUFFLE(1, 0, 3, 2)));
        __m128 highest = _mm_max_ps(high, _mm_shuffle_ps(high, high, _MM_SHUFFLE(2, 3, 0, 1)));
        highest = _mm_max_ps(highest, _mm_shuffle_ps(highest, highest, _MM_SHUFFLE(1, 0, 3, 2)));
        return _mm_cvtss_f32(highest) - _mm_cvtss_f32(lowest) < float(FlatBelow);
    }
#endif
    int low = 1 << 30, high = -low;
    for (int y = box.Low.y; y < box.High.y; ++y) {
        const std::uint32_t* row = &now[std::size_t(y - read.Low.y) * readWidth];
        for (int x = first; x < end; ++x) {
            const int brightness = SmoothingBrightness(row[x]);
            low = std::min(low, brightness);
            high = std::max(high, brightness);
        }
        if (high - low >= FlatBelow) return false;
    }
    return true;
}

// Runs of cells of one kind in a row, as boxes; a run under one of the same columns in the row above lengthens it.
std::vector<PixelBox> Join(const std::vector<Cell>& cells, glm::ivec2 count, Cell kind, glm::ivec2 origin,
                           const PixelBox& area, int cell) {
    std::vector<PixelBox> boxes;
    std::vector<std::size_t> lastRow, thisRow;  // the boxes that end in the row above, and in this one
    for (int row = 0; row < count.y; ++row) {
        thisRow.clear();
        const Cell* line = &cells[std::size_t(row) * count.x];
        for (int column = 0; column < count.x;) {
            if (line[column] != kind) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < count.x && line[column] == kind) ++column;
            const PixelBox box =
                PixelBox{origin + glm::ivec2(first, row) * cell, origin + glm::ivec2(column, row + 1) * cell}.Within(
                    area);
            const auto above = std::ranges::find_if(lastRow, [&](std::size_t index) {
                return boxes[index].Low.x == box.Low.x && boxes[index].High.x == box.High.x;
            });
            if (above != lastRow.end()) {
                boxes[*above].High.y = box.High.y;
                thisRow.push_back(*above);
            } else {
                thisRow.push_back(boxes.size());
                boxes.push_back(box);
            }
        }
        std::swap(lastRow, thisRow);
    }
    return boxes;
}

}  // namespace

SmoothingAreas AreasToSmooth(std::span<const std::uint32_t> now, const PixelBox& read,
                             std::span<const std::uint32_t> before, int width, const PixelBox& area, int cell,
                             int reach) {
    if (area.Empty()) return {};
    // The cells lie on a grid of the whole picture, so that they fill the rasteriser's blocks of four pixels square
    // whole: a box across blocks costs the blocks that it touches.
    const glm::ivec2 origin(CellOf(area.Low.x, cell) * cell, CellOf(area.Low.y, cell) * cell);
    const glm::ivec2 count = (area.High - origin + cell - 1) / cell, ringed = count + 2;
    const std::vector<std::uint16_t> reaches =
        before.empty() ? std::vector<std::uint16_t>()
                       : CellsThatDiffer(now, read, before, width, origin, cell, reach, ringed);
    // The cells that a difference in them or beside them reaches, each marked from the cells whose differences
    // reach it.
    std::vector<char> near(std::size_t(count.x) * count.y, reaches.empty() ? 1 : 0);
    for (int row = 0; row < ringed.y && !reaches.empty(); ++row) {
        for (int column = 0; column < ringed.x; ++column) {
            const int bits = reaches[std::size_t(row) * ringed.x + column];
            if (bits == 0) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                const int y = row - 1 + dy;
                if (y < 0 || y >= count.y) continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = column - 1 + dx;
                    if (x >= 0 && x < count.x && bits & Beside(dx, dy)) near[std::size_t(y) * count.x + x] = 1;
                }
            }
        }
    }
    std::vector<Cell> cells(std::size_t(count.x) * count.y, Cell::Kept);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            if (!near[std::size_t(row) * count.x + column]) continue;
            const glm::ivec2 low = origin + glm::ivec2(column, row) * cell;
            const bool flat = IsFlat(now, read, PixelBox{low, low + cell}.Within(area));
            cells[std::size_t(row) * count.x + column] = flat ? Cell::Flat : Cell::Edge;
        }
    }
    return {Join(cells, count, Cell::Edge, origin, area, cell), Join(cells, count, Cell::Flat, origin, area, cell)};
}

std::vector<PixelBox> Gathered(std::span<const PixelBox> boxes, const PixelBox& within, int tile, long waste,
                               std::size_t most) {
    const glm::ivec2 count = (within.High - within.Low + tile - 1) / tile;
    if (within.Empty()) return {};
    std::vector<Cell> tiles(std::size_t(count.x) * count.y, Cell::Kept);
    // What each tile holds of the boxes.
    std::vector<PixelBox> held(tiles.size());
    for (const PixelBox& box : boxes) {
        const PixelBox part = box.Within(within);
        if (part.Empty()) continue;
        const glm::ivec2 low = (part.Low - within.Low) / tile, high = (part.High - 1 - within.Low) / tile;
        for (int row = low.y; row <= high.y; ++row) {
            for (int column = low.x; column <= high.x; ++column) {
                const std::size_t at = std::size_t(row) * count.x + column;
                const glm::ivec2 corner = within.Low + glm::ivec2(column, row) * tile;
                tiles[at] = Cell::Edge;
                held[at].Add(part.Within({corner, corner + tile}));
            }
        }
    }
    std::vector<PixelBox> gathered = Join(tiles, count, Cell::Edge, within.Low, within, tile);
    // Each cut to what it holds.
    for (PixelBox& box : gathered) {
        const glm::ivec2 low = (box.Low - within.Low) / tile, high = (box.High - 1 - within.Low) / tile;
        box = {};
        for (int row = low.y; row <= high.y; ++row) {
            for (int column = low.x; column <= high.x; ++column) box.Add(held[std::size_t(row) * count.x + column]);
        }
    }
    const auto area = [](const PixelBox& box) {
        return box.Empty() ? 0l : long(box.High.x - box.Low.x) * (box.High.y - box.Low.y);
    };
    while (gathered.size() > 1) {
        std::size_t bestA = 0, bestB = 1;
        long leastWaste = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < gathered.size(); ++a) {
            for (std::size_t b = a + 1; b < gathered.size(); ++b) {
                PixelBox both = gathered[a];
                both.Add(gathered[b]);
                const long lost =
                    area(both) - area(gathered[a]) - area(gathered[b]) + area(gathered[a].Within(gathered[b]));
                if (lost < leastWaste) {
                    leastWaste = lost;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        if (leastWaste > waste && gathered.size() <= most) break;
        gathered[bestA].Add(gathered[bestB]);
        gathered.erase(gathered.begin() + std::ptrdiff_t(bestB));
    }
    // A box joined may have grown over another.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < gathered.size() && !joined; ++a) {
            for (std::size_t b = a + 1; b < gathered.size() && !joined; ++b) {
                if (gathered[a].Within(gathered[b]).Empty()) continue;
                gathered[a].Add(gathered[b]);
                gathered.erase(gathered.begin() + std::ptrdiff_t(b));
                joined = true;
            }
        }
    }
    return gathered;
}

}  // namespace engine

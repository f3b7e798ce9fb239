#include "engine/render/SmoothedAreas.h"

#include <algorithm>
#include <cstring>
#include <limits>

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

// Which of a cell and the cells beside it a pixel `offset` pixels into the cell reaches in one direction, as bits for
// -1, 0 and 1.
int Reached(int offset, int cell, int reach) { return (offset < reach ? 1 : 0) | 2 | (offset + reach >= cell ? 4 : 0); }

// For each cell from `origin`, with a ring of cells round it, the cells that a difference between `now` and `before`
// inside it reaches, as bits of `Beside`: those that hold a pixel within `reach` of a pixel that differs.
std::vector<std::uint16_t> CellsThatDiffer(std::span<const std::uint32_t> now, const PixelBox& read,
                                           std::span<const std::uint32_t> before, int width, glm::ivec2 origin,
                                           int cell, int reach, glm::ivec2 ringed) {
    std::vector<std::uint16_t> reaches(std::size_t(ringed.x) * ringed.y, 0);
    // The bits of each pixel of a cell's row and of each row of a cell, each way.
    std::vector<int> across(std::size_t(cell) + 1, 0), up(std::size_t(cell), 0);
    for (int offset = 0; offset < cell; ++offset) {
        const int bits = Reached(offset, cell, reach);
        across[std::size_t(offset)] = bits;
        across[std::size_t(cell)] |= bits;
        for (int dy = -1; dy <= 1; ++dy) {
            if (bits >> (1 + dy) & 1) up[std::size_t(offset)] |= Beside(-1, dy) | Beside(0, dy) | Beside(1, dy);
        }
    }
    // Cells reached across by the pixels of a row, in rows reached up by the row.
    const auto reachedBy = [](int acrossBits, int upBits) {
        int mask = 0;
        for (int dx = -1; dx <= 1; ++dx) {
            if (acrossBits >> (1 + dx) & 1) mask |= (Beside(dx, -1) | Beside(dx, 0) | Beside(dx, 1)) & upBits;
        }
        return mask;
    };
    const int readWidth = read.High.x - read.Low.x;
    // The column of the box's first pixel, and where in the box the next one begins.
    const int firstColumn = CellOf(read.Low.x - origin.x, cell) + 1;
    const int firstEnd = origin.x - read.Low.x + firstColumn * cell;
    for (int y = read.Low.y; y < read.High.y; ++y) {
        const int row = CellOf(y - origin.y, cell) + 1;
        if (row < 0 || row >= ringed.y) continue;
        const std::uint32_t* seen = &now[std::size_t(y - read.Low.y) * readWidth];
        const std::uint32_t* was = &before[std::size_t(y) * width + read.Low.x];
        // A row as it was is passed over at once.
        if (std::memcmp(seen, was, std::size_t(readWidth) * sizeof *seen) == 0) continue;
        const int upBits = up[std::size_t(y - origin.y - (row - 1) * cell)];
        const int all = reachedBy(across[std::size_t(cell)], upBits);
        std::uint16_t* cells = &reaches[std::size_t(row) * ringed.x];
        // A cell is not looked at in a row once the rows before reached all that the row could.
        for (int column = firstColumn, x = 0, end = firstEnd; x < readWidth; ++column, x = end, end += cell) {
            if (column < 0 || column >= ringed.x || (cells[column] & all) == all) continue;
            int acrossBits = 0;
            for (int pixel = x; pixel < std::min(end, readWidth); ++pixel) {
                if (seen[pixel] != was[pixel]) acrossBits |= across[std::size_t(pixel - (end - cell))];
            }
            cells[column] |= std::uint16_t(reachedBy(acrossBits, upBits));
        }
    }
    return reaches;
}

// Whether every pixel of `box` has neighbours of about its own brightness, as far as the picture goes.
bool IsFlat(std::span<const std::uint32_t> now, const PixelBox& read, PixelBox box) {
    box = box.Grown(1).Within(read);
    const int readWidth = read.High.x - read.Low.x;
    int low = 1 << 30, high = -low;
    for (int y = box.Low.y; y < box.High.y; ++y) {
        const std::uint32_t* row = &now[std::size_t(y - read.Low.y) * readWidth];
        for (int x = box.Low.x - read.Low.x; x < box.High.x - read.Low.x; ++x) {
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
    // Whether a difference in the cell or in one beside it reaches the cell.
    const auto near = [&](int column, int row) {
        if (reaches.empty()) return true;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (reaches[std::size_t(row + 1 + dy) * ringed.x + column + 1 + dx] & Beside(-dx, -dy)) return true;
            }
        }
        return false;
    };
    std::vector<Cell> cells(std::size_t(count.x) * count.y, Cell::Kept);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            if (!near(column, row)) continue;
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

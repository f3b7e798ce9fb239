#include "engine/render/SmoothedAreas.h"

#include <algorithm>
#include <cstring>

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

// Which cells from `origin` hold a difference between `now` and `before`, with a ring of cells round them: a cell's own
// and those round it hold all the pixels within reach of it.
std::vector<char> CellsThatDiffer(std::span<const std::uint32_t> now, const PixelBox& read,
                                  std::span<const std::uint32_t> before, int width, glm::ivec2 origin, int reach,
                                  glm::ivec2 ringed) {
    std::vector<char> differs(std::size_t(ringed.x) * ringed.y, 0);
    const int readWidth = read.High.x - read.Low.x;
    // The column of the box's first pixel, and where in the box the next one begins.
    const int firstColumn = CellOf(read.Low.x - origin.x, reach) + 1;
    const int firstEnd = origin.x - read.Low.x + firstColumn * reach;
    for (int y = read.Low.y; y < read.High.y; ++y) {
        const int row = CellOf(y - origin.y, reach) + 1;
        if (row < 0 || row >= ringed.y) continue;
        const std::uint32_t* seen = &now[std::size_t(y - read.Low.y) * readWidth];
        const std::uint32_t* was = &before[std::size_t(y) * width + read.Low.x];
        // A row as it was is passed over at once.
        if (std::memcmp(seen, was, std::size_t(readWidth) * sizeof *seen) == 0) continue;
        char* cells = &differs[std::size_t(row) * ringed.x];
        // A cell's pixels of the row are compared together, and not at all once a row above found it changed.
        for (int column = firstColumn, x = 0, end = firstEnd; x < readWidth; ++column, x = end, end += reach) {
            if (column < 0 || column >= ringed.x || cells[column]) continue;
            bool changed = false;
            for (int pixel = x; pixel < std::min(end, readWidth); ++pixel) changed |= seen[pixel] != was[pixel];
            cells[column] = changed;
        }
    }
    return differs;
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
                           const PixelBox& area, int reach) {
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
                PixelBox{origin + glm::ivec2(first, row) * reach, origin + glm::ivec2(column, row + 1) * reach}.Within(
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
                             std::span<const std::uint32_t> before, int width, const PixelBox& area, int reach) {
    if (area.Empty()) return {};
    // The cells lie on a grid of the whole picture, so that they fill the rasteriser's blocks of four pixels square
    // whole: a box across blocks costs the blocks that it touches.
    const glm::ivec2 origin(CellOf(area.Low.x, reach) * reach, CellOf(area.Low.y, reach) * reach);
    const glm::ivec2 count = (area.High - origin + reach - 1) / reach, ringed = count + 2;
    const std::vector<char> differs =
        before.empty() ? std::vector<char>() : CellsThatDiffer(now, read, before, width, origin, reach, ringed);
    const auto near = [&](int column, int row) {
        if (differs.empty()) return true;
        for (int y = row; y < row + 3; ++y) {
            for (int x = column; x < column + 3; ++x) {
                if (differs[std::size_t(y) * ringed.x + x]) return true;
            }
        }
        return false;
    };
    std::vector<Cell> cells(std::size_t(count.x) * count.y, Cell::Kept);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            if (!near(column, row)) continue;
            const glm::ivec2 low = origin + glm::ivec2(column, row) * reach;
            const bool flat = IsFlat(now, read, PixelBox{low, low + reach}.Within(area));
            cells[std::size_t(row) * count.x + column] = flat ? Cell::Flat : Cell::Edge;
        }
    }
    return {Join(cells, count, Cell::Edge, origin, area, reach), Join(cells, count, Cell::Flat, origin, area, reach)};
}

}  // namespace engine

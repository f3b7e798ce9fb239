#include "engine/render/SmoothedAreas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Rounds towards minus infinity.
int CellOf(int pixel, int cell) { return pixel >= 0 ? pixel / cell : -((cell - 1 - pixel) / cell); }

}  // namespace

std::vector<PixelBox> AreasToSmooth(std::span<const std::uint32_t> now, const PixelBox& read,
                                    std::span<const std::uint32_t> before, int width, const PixelBox& area, int reach) {
    if (area.Empty()) return {};
    const glm::ivec2 cells = (area.High - area.Low + reach - 1) / reach;
    // Which cells hold a difference, with a ring of cells around `area`: a cell's own and those around it hold all
    // the pixels within reach of it.
    const int across = cells.x + 2, down = cells.y + 2;
    std::vector<char> differs(std::size_t(across) * down, 0);
    const int readWidth = read.High.x - read.Low.x;
    for (int y = read.Low.y; y < read.High.y; ++y) {
        const int row = CellOf(y - area.Low.y, reach) + 1;
        if (row < 0 || row >= down) continue;
        const std::uint32_t* seen = &now[std::size_t(y - read.Low.y) * readWidth];
        const std::uint32_t* was = &before[std::size_t(y) * width + read.Low.x];
        // A cell's pixels of the row at once.
        for (int x = 0; x < readWidth;) {
            const int column = CellOf(read.Low.x + x - area.Low.x, reach) + 1;
            const int end = std::min(readWidth, area.Low.x - read.Low.x + column * reach);
            if (column >= 0 && column < across &&
                std::memcmp(seen + x, was + x, std::size_t(end - x) * sizeof *seen) != 0) {
                differs[std::size_t(row) * across + column] = 1;
            }
            x = end;
        }
    }
    const auto near = [&](int column, int row) {
        for (int y = row; y < row + 3; ++y) {
            for (int x = column; x < column + 3; ++x) {
                if (differs[std::size_t(y) * across + x]) return true;
            }
        }
        return false;
    };
    std::vector<PixelBox> areas;
    std::vector<std::size_t> lastRow, thisRow;  // the boxes that end in the row above, and in this one
    for (int row = 0; row < cells.y; ++row) {
        thisRow.clear();
        for (int column = 0; column < cells.x;) {
            if (!near(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < cells.x && near(column, row)) ++column;
            const PixelBox box =
                PixelBox{area.Low + glm::ivec2(first, row) * reach, area.Low + glm::ivec2(column, row + 1) * reach}
                    .Within(area);
            const auto above = std::ranges::find_if(lastRow, [&](std::size_t index) {
                return areas[index].Low.x == box.Low.x && areas[index].High.x == box.High.x;
            });
            if (above != lastRow.end()) {
                areas[*above].High.y = box.High.y;
                thisRow.push_back(*above);
            } else {
                thisRow.push_back(areas.size());
                areas.push_back(box);
            }
        }
        std::swap(lastRow, thisRow);
    }
    return areas;
}

}  // namespace engine

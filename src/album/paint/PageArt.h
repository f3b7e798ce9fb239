#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tuvo {

// The line art of a colouring page, drawn from the page's own SVG file: each top-level group is one part, filled and
// outlined on a clear picture of the page's size. Only what our pages use is read: circles, ellipses, rectangles,
// polygons, polylines and paths of straight lines and curves, with fill, stroke, stroke-width and opacity.
struct PageArt {
    using Rgba = std::array<std::uint8_t, 4>;

    struct Part {
        std::string Name;
        // Straight colours, row by row from the bottom.
        std::vector<Rgba> Pixels;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Part> Parts;

    // Throws `std::runtime_error` when the file is no picture of this kind.
    static PageArt FromSvg(std::string_view svg, std::string_view file);
};

}  // namespace tuvo

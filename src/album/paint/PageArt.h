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
    // A pixel of a part's light inside, as against its lines and the clear around it: where colour is looked for at
    // the end of a step, and what turns white there when it was left unpainted.
    static bool LightInside(const Rgba& pixel) { return pixel[0] > 220 && pixel[3] > 25; }
};

}  // namespace tuvo

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Pictures in and out of files. The back end in sdl/ reads the formats; PNG is written without it, on any thread.
namespace engine::PictureFiles {

// Straight colours, not premultiplied, four bytes a pixel, the top row first.
struct Pixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
};

// In any format that the back end reads; nothing when the bytes hold no picture.
std::optional<Pixels> Decode(std::string_view bytes);
// Throws std::runtime_error when it cannot.
std::string EncodePng(const Pixels& picture);
// At the size that the picture gives itself. Throws std::runtime_error when it cannot.
Pixels DrawSvg(std::string_view svg);

}  // namespace engine::PictureFiles

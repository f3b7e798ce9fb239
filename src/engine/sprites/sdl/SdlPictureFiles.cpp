#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/sprites/PictureFiles.h"

namespace engine::PictureFiles {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL shares one description of each pixel format among all its pictures, made with the first and freed with the last,
// under a lock of its own that the thread sanitizer cannot see: a picture made on one thread and a letter drawn on
// another looked to it like a race on that memory. The formats that pictures and letters come in are kept all along,
// and held here, where the leak checker sees that they are.
[[gnu::used]] const std::array<SDL_PixelFormat*, 5> keptFormats = [] {
    std::array<SDL_PixelFormat*, 5> kept{};
    const Uint32 formats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24,
                              SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_INDEX8};
    for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = SDL_AllocFormat(formats[i]);
    return kept;
}();

std::optional<Pixels> FromSurface(SDL_Surface* loaded) {
    const Surface owned(loaded, SDL_FreeSurface);
    if (!owned) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Pixels pixels{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w) * rgba->h * 4)};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
        std::copy(row, row + std::size_t(rgba->w) * 4, pixels.Rgba.begin() + std::size_t(y) * rgba->w * 4);
    }
    return pixels;
}

}  // namespace

std::optional<Pixels> Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    return FromSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

Pixels DrawSvg(std::string_view svg) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    if (!surface) throw std::runtime_error(std::string("Cannot paint a picture: ") + SDL_GetError());
    std::optional<Pixels> pixels = FromSurface(surface);
    if (!pixels) throw std::runtime_error(std::string("Cannot paint a picture: ") + SDL_GetError());
    return std::move(*pixels);
}

}  // namespace engine::PictureFiles

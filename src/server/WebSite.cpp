#include "server/WebSite.h"

#include <SDL2/SDL_image.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Files.h"

namespace tuvo {
namespace {

namespace fs = std::filesystem;

std::string RenderPng(const std::string& svg) {
    using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
    const Stream source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_LoadSVG_RW(source.get()),
                                                                           SDL_FreeSurface);
    if (!picture) throw std::runtime_error(IMG_GetError());

    // Room for the pixels uncompressed, with the format's own bookkeeping.
    std::string png(static_cast<size_t>(picture->pitch + 1) * picture->h * 2 + 1024, '\0');
    const Stream target(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (IMG_SavePNG_RW(picture.get(), target.get(), 0) != 0) throw std::runtime_error(IMG_GetError());
    png.resize(SDL_RWtell(target.get()));
    return png;
}

}  // namespace

WebSite::WebSite(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        fs::path served = entry.path().lexically_relative(folder);
        if (served.extension() == ".svg") served.replace_extension(".png");
        m_files["/" + served.generic_string()] = entry.path();
    }
}

std::optional<WebSite::Page> WebSite::Find(const std::string& path) const {
    const auto found = m_files.find(path);
    if (found == m_files.end()) return std::nullopt;
    const std::string text = engine::Files::Read(found->second).value_or("");
    if (found->second.extension() == ".svg") return Page{RenderPng(text), "image/png"};
    return Page{text, "text/html; charset=utf-8"};
}

}  // namespace tuvo

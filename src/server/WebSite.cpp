/*
 * Lists a folder's files once at construction under the paths they are served by, then answers
 * lookups from that list, reading the file and drawing SVG pictures as PNG at each request. A file
 * added later is not found.
 */
#include "server/WebSite.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/sprites/PictureFiles.h"

namespace tuvo {
namespace {

namespace fs = std::filesystem;

std::string RenderPng(const std::string& svg) { return PictureFiles::EncodePng(PictureFiles::DrawSvg(svg)); }

}  // namespace

WebSite::WebSite(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        fs::path served = entry.path().lexically_relative(folder);
        if (served.extension() == ".svg") served.replace_extension(".png");
        // The key is the served path and the value the real one: "art/x.svg" is kept under
        // "/art/x.png", and its own extension later tells Find to draw it.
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

#include "engine/render/Capture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine::Capture {
namespace {

constexpr int MostTries = 10000;

std::string FreeName(const std::filesystem::path& folder, const std::string& name) {
    const std::string stem = name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
    const std::string extension = name.substr(stem.size());
    std::error_code error;
    for (int copy = 1; copy <= MostTries; ++copy) {
        const std::string candidate = copy == 1 ? name : stem + "-" + std::to_string(copy) + extension;
        if (!std::filesystem::exists(folder / candidate, error) && !error) return (folder / candidate).string();
    }
    return {};
}

}  // namespace

std::shared_ptr<Texture> Screen() {
    std::shared_ptr<Texture> picture = Graphics::Screenshot();
    std::vector<Rgba> colors = picture->ReadColors();
    for (Rgba& color : colors) color[3] = 255;
    picture->WriteColors(colors);
    return picture;
}

std::shared_ptr<Texture> Screen(Rect pixels) {
    const glm::ivec2 screen(Device::ScreenSize());
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::round(pixels.Min())), glm::ivec2(0), screen);
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::round(pixels.Max())), glm::ivec2(0), screen);
    if (high.x <= low.x || high.y <= low.y) return nullptr;
    const std::shared_ptr<Texture> whole = Screen();
    if (low == glm::ivec2(0) && high == screen) return whole;
    auto part = std::make_shared<Texture>(high.x - low.x, high.y - low.y);
    // Rows of a texture run from the top.
    part->Write(-low.x, -(screen.y - high.y), *whole);
    return part;
}

std::string SavePng(const Texture& picture, const std::string& folder, const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = FreeName(folder, name);
    if (path.empty()) return {};
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!(file << picture.EncodePng() << std::flush)) {
        std::filesystem::remove(path, error);
        return {};
    }
    return path;
}

}  // namespace engine::Capture

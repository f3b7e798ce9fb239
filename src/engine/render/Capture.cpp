#include "engine/render/Capture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine::Capture {
namespace {

constexpr int MostTries = 10000;

std::mutex savingMutex;

// By path; waited for at exit too.
std::map<std::string, std::shared_future<bool>>& Saving() {
    static std::map<std::string, std::shared_future<bool>> saving;
    return saving;
}

// Where a picture is written before it takes its name: a game that ends meanwhile leaves no picture cut short.
std::string Draft(const std::string& path) { return path + ".part"; }

std::string FreeName(const std::filesystem::path& folder, const std::string& name) {
    const std::string stem = name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
    const std::string extension = name.substr(stem.size());
    std::error_code error;
    for (int copy = 1; copy <= MostTries; ++copy) {
        const std::string candidate = copy == 1 ? name : stem + "-" + std::to_string(copy) + extension;
        const std::filesystem::path path = folder / candidate;
        // A draft holds its name while the picture is written.
        if (!std::filesystem::exists(path, error) && !error && !std::filesystem::exists(Draft(path.string()), error) &&
            !error) {
            return path.string();
        }
    }
    return {};
}

}  // namespace

std::shared_ptr<Texture> Screen() { return Graphics::Screenshot(); }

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
    const std::lock_guard lock(savingMutex);
    const std::string path = FreeName(folder, name);
    // The draft is made now, so that a folder that refuses it is known at once.
    if (path.empty() || !std::ofstream(Draft(path), std::ios::binary)) return {};
    // A copy of the pixels alone, for the back end's copy must stay on this thread.
    auto copy = std::make_shared<Texture>(picture.Width(), picture.Height());
    copy->Write(0, 0, picture);
    // The task keeps what it was given for as long as its answer is kept, so it lets the pixels go once encoded.
    Saving().insert_or_assign(path, std::async(std::launch::async, [path, copy]() mutable {
                                        std::ofstream file(Draft(path), std::ios::binary | std::ios::trunc);
                                        file << copy->EncodePng();
                                        copy.reset();
                                        file.close();
                                        std::error_code error;
                                        if (file) std::filesystem::rename(Draft(path), path, error);
                                        if (file && !error) return true;
                                        std::filesystem::remove(Draft(path), error);
                                        Log::Warning("Could not save the picture " + path);
                                        return false;
                                    }).share());
    return path;
}

std::optional<bool> Saved(const std::string& path) {
    const std::lock_guard lock(savingMutex);
    const auto saving = Saving().find(path);
    if (saving == Saving().end()) {
        std::error_code error;
        return !path.empty() && std::filesystem::file_size(path, error) > 0 && !error;
    }
    if (saving->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return saving->second.get();
}

void FinishSaving() {
    const std::lock_guard lock(savingMutex);
    for (const auto& [path, saving] : Saving()) saving.wait();
}

}  // namespace engine::Capture

/*
 * Reads and writes whole files in binary mode. A write fills a draft beside the target and then
 * renames it over the target, so a failure on the way leaves the old file as it was.
 */
#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::Files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool Write(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a write that fails this late still shows in the stream's
    // state before the rename.
    file.close();
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    fs::remove(draft, error);
    return false;
}

}  // namespace engine::Files

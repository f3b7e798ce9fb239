#include "framework/util/GameFile.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace tuvo::GameFile {
namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Delete(const std::string& path) { return Exists(path) && fs::remove(path); }

void Copy(const std::string& sourceFileName, const std::string& destFileName) {
    fs::copy_file(sourceFileName, destFileName);
}

DateTime GetLastWriteTime(const std::string& path) {
    const std::chrono::duration<double> sinceEpoch =
        std::chrono::file_clock::to_sys(fs::last_write_time(path)).time_since_epoch();
    return DateTime::UnixEpoch().AddSeconds(sinceEpoch.count()).ToLocal();
}

std::string ReadAllText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    const std::string text(bytes.begin(), bytes.end());
    const std::string_view byteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

void WriteAllText(const std::string& path, std::string_view data) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << data << std::flush)) throw std::runtime_error("Cannot write " + path);
}

std::vector<std::uint8_t> ReadAllBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> data) {
    WriteAllText(path, {reinterpret_cast<const char*>(data.data()), data.size()});
}

}  // namespace tuvo::GameFile

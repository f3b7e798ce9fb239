/*
 * Wraps whole-file work so that callers deal in strings, byte vectors and DateTime. Both readers
 * go through Read, which turns a missing result into an exception, and WriteAllBytes goes through
 * WriteAllText.
 */
#include "framework/util/GameFile.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"

namespace tuvo::GameFile {
namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw std::runtime_error("Cannot read " + path);
    return std::move(*bytes);
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Exists accepts regular files only, so a directory is left alone and gives false.
bool Delete(const std::string& path) { return Exists(path) && fs::remove(path); }

void Copy(const std::string& sourceFileName, const std::string& destFileName) {
    fs::copy_file(sourceFileName, destFileName);
}

DateTime GetLastWriteTime(const std::string& path) {
    // The file clock may count from another epoch, so the time is converted to the system clock
    // first. Seconds as a double keep the fraction.
    const std::chrono::duration<double> sinceEpoch =
        std::chrono::file_clock::to_sys(fs::last_write_time(path)).time_since_epoch();
    return DateTime::UnixEpoch().AddSeconds(sinceEpoch.count()).ToLocal();
}

std::string ReadAllText(const std::string& path) {
    const std::string text = Read(path);
    const std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // The three bytes of a UTF-8 mark are dropped only here; ReadAllBytes keeps them.
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

void WriteAllText(const std::string& path, std::string_view data) {
    std::ofstream file(path, std::ios::binary);
    // The flush comes before the test, so that a write that fails late, as on a full disk, still
    // throws.
    if (!(file << data << std::flush)) throw std::runtime_error("Cannot write " + path);
}

std::vector<std::uint8_t> ReadAllBytes(const std::string& path) {
    const std::string bytes = Read(path);
    return {bytes.begin(), bytes.end()};
}

void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> data) {
    WriteAllText(path, {reinterpret_cast<const char*>(data.data()), data.size()});
}

}  // namespace tuvo::GameFile

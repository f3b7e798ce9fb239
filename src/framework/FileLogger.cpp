/*
 * Writes lines to one shared file stream under one lock. Log opens the file when needed, so it
 * works without Start and reopens the file after Stop.
 */
#include "framework/FileLogger.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "framework/Prelude.h"

namespace tuvo::FileLogger {
namespace {

struct LogFile {
    // Recursive because Clear and Log call Stop, and Clear also Start, while holding it.
    std::recursive_mutex Lock;
    std::ofstream File;
};

// Never destroyed: a background thread may still log while the process ends.
LogFile& Shared() {
    static auto* shared = new LogFile;
    return *shared;
}

bool TryOpen(std::ofstream& file) {
    if (!file.is_open() && !Device::DataFolder.empty()) file.open(LogPath(), std::ios::app | std::ios::binary);
    return file.is_open();
}

}  // namespace

std::string LogPath() { return Device::DataFolder + "/VornapixLog.txt"; }

void Start() {
    const std::scoped_lock lock(Shared().Lock);
    if (!TryOpen(Shared().File)) throw std::runtime_error("Cannot open " + LogPath());
}

void Stop() {
    const std::scoped_lock lock(Shared().Lock);
    Shared().File.close();
}

void Clear() {
    const std::scoped_lock lock(Shared().Lock);
    // Closed first, since an open stream would not follow the removal to the new file.
    Stop();
    std::filesystem::remove(LogPath());
    Start();
}

void Log(std::string_view message) {
    const std::scoped_lock lock(Shared().Lock);
    std::ofstream& file = Shared().File;
    if (TryOpen(file) && file << message << std::endl) return;
    // Closing drops the failed stream, so the next Log tries a fresh open.
    Stop();
    engine::Log::Warning(Format("Not written to {}: {}", LogPath(), message));
}

}  // namespace tuvo::FileLogger

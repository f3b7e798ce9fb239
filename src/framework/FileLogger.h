#pragma once

#include <string>
#include <string_view>

// Appends lines to the log file in the data folder, each flushed at once. Usable from any thread.
namespace tuvo::FileLogger {

std::string LogPath();

// Throws when the file cannot be opened.
void Start();
void Stop();
void Clear();
// Play must go on when the disk is full or read-only, so a line that cannot be written goes to the engine's log.
void Log(std::string_view message);

}  // namespace tuvo::FileLogger

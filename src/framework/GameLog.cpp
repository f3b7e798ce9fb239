/*
 * Builds one text line per log call and passes it to the file logger, with errors going to the
 * engine's log first. The line carries level, time and thread, then the optional frame, tag and
 * exception.
 */
#include "framework/GameLog.h"

#include "framework/FileLogger.h"
#include "framework/threading/GameThread.h"

namespace tuvo {
namespace {

// Indexed by LogLevel, so the order must match the enum.
constexpr const char* LevelNames[] = {"VERBOSE", "DEBUG", "INFO", "WARN", "ERROR"};

std::string Timestamp() {
    const DateTime now = Clock::Now();
    // Truncates, never rounds: three quarters of a second gives 750, and the result stays below
    // 1000.
    const std::int64_t milliseconds = now.Ticks % TimeSpan::TicksPerSecond * 1000 / TimeSpan::TicksPerSecond;
    return Format("{}.{:03}", now.ToString("yyyy-MM-dd HH:mm:ss"), milliseconds);
}

}  // namespace

void GameLog::SetMainThread() { MainThreadId = GameThread::CurrentThreadId(); }

void GameLog::Write(LogLevel level, std::string_view tag, const std::exception* error, const std::string& message) {
    const int thread = GameThread::CurrentThreadId();
    std::string line = Format("{} {} (t{}", LevelNames[static_cast<int>(level)], Timestamp(), thread);
    if (thread == MainThreadId) line += Format(" f{}", Clock::FrameCount());
    line += ") -- ";
    if (!tag.empty()) line += Format("#{} -- ", tag);
    line += message;
    if (error) line += Format(" <{}: {}>", TypeName(typeid(*error)), error->what());

    // Cut after decoding, so the limit cannot split a character's UTF-8 bytes; the file gets the
    // full line.
    if (level == LogLevel::ERROR) engine::Log::Error(EncodeUtf8(DecodeUtf8(line).substr(0, MaxKivoLogLength)));
    FileLogger::Log(line);
}

}  // namespace tuvo

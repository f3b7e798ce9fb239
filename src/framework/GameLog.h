#pragma once

#include <atomic>
#include <exception>
#include <string_view>

#include "framework/util/StringUtils.h"

namespace tuvo {

// The game's log, usable from any thread. Every line goes to the log file, errors to the engine's log as well.
// Each level has a plain and a tagged writer; both take an optional exception, then a message and its arguments:
//     GameLog::Info("level {0}", level);    GameLog::ErrorT("Looper", error, "bad {0}", 7);
class GameLog {
public:
    enum class LogLevel { VERBOSE, DEBUG, INFO, WARN, ERROR };

    struct Writer {
        template <class... A>
        void operator()(std::string_view message, const A&... args) const {
            Log(Of, {}, nullptr, message, args...);
        }
        template <class... A>
        void operator()(const std::exception& error, std::string_view message, const A&... args) const {
            Log(Of, {}, &error, message, args...);
        }

        LogLevel Of;
    };

    struct TaggedWriter {
        template <class... A>
        void operator()(std::string_view tag, std::string_view message, const A&... args) const {
            Log(Of, tag, nullptr, message, args...);
        }
        template <class... A>
        void operator()(std::string_view tag, const std::exception& error, std::string_view message,
                        const A&... args) const {
            Log(Of, tag, &error, message, args...);
        }

        LogLevel Of;
    };

    static constexpr Writer Verbose{LogLevel::VERBOSE}, Debug{LogLevel::DEBUG}, Info{LogLevel::INFO},
        Warn{LogLevel::WARN}, Error{LogLevel::ERROR};
    static constexpr TaggedWriter VerboseT{LogLevel::VERBOSE}, DebugT{LogLevel::DEBUG}, InfoT{LogLevel::INFO},
        WarnT{LogLevel::WARN}, ErrorT{LogLevel::ERROR};

    static bool VerboseEnabled() { return Level <= LogLevel::VERBOSE; }
    static bool DebugEnabled() { return Level <= LogLevel::DEBUG; }
    static bool InfoEnabled() { return Level <= LogLevel::INFO; }
    static bool WarnEnabled() { return Level <= LogLevel::WARN; }
    static bool ErrorEnabled() { return Level <= LogLevel::ERROR; }

    // From now on the calling thread's lines carry the frame number.
    static void SetMainThread();

    // The lowest level written.
    static inline std::atomic<LogLevel> Level = LogLevel::VERBOSE;
    static inline std::atomic<int> MainThreadId = -1;
    static constexpr size_t MaxKivoLogLength = 5120;

private:
    template <class... A>
    static void Log(LogLevel level, std::string_view tag, const std::exception* error, std::string_view message,
                    const A&... args) {
        if (level >= Level) Write(level, tag, error, StringUtils::Format(message, args...));
    }
    static void Write(LogLevel level, std::string_view tag, const std::exception* error, const std::string& message);
};

}  // namespace tuvo

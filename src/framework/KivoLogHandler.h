#pragma once

#include <atomic>

#include "framework/Prelude.h"

namespace tuvo {

class MainThread;

// Copies the first uncaught exception of a run into the game's log.
class KivoLogHandler {
public:
    static void RegisterMe();
    // Reports an exception that was caught on another thread.
    static void HandleException(const std::string& message, const std::exception& error);

    // When set, such exceptions also count as uncaught ones.
    static inline MainThread* MainExecutor = nullptr;

private:
    static void OnFault(std::string_view message);

    static inline std::atomic<bool> IsExceptionAlreadyDispatched = false;
};

}  // namespace tuvo

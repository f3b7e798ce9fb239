/*
 * Prints messages to stderr when verbose; a fault is also handed to the listener and kept for
 * TakeFaults. The flag and the listener are atomics, while the list of faults has its own mutex.
 */
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

// In play nobody collects the faults, so they must not pile up.
constexpr std::size_t MostFaultsKept = 100;

std::atomic<bool> isVerbose;
std::atomic<void (*)(std::string_view)> faultListener;
std::mutex faultsLock;
std::vector<std::string> faults;

void Write(std::string_view level, std::string_view message) {
    if (isVerbose) fmt::print(stderr, "[{}] {}\n", level, message);
}

}  // namespace

void SetVerbose(bool verbose) { isVerbose = verbose; }
void Info(std::string_view message) { Write("info", message); }
void Warning(std::string_view message) { Write("warning", message); }
void Error(std::string_view message) { Write("error", message); }

void Fault(std::string_view message) {
    Write("fault", message);
    // The pointer is loaded once, so a change between test and call cannot make it null. The call
    // comes before the lock, so a listener may call TakeFaults without a deadlock.
    if (const auto listener = faultListener.load()) listener(message);
    const std::scoped_lock lock(faultsLock);
    // When the list is full the earliest faults stay and later ones are dropped.
    if (faults.size() < MostFaultsKept) faults.emplace_back(message);
}

void SetFaultListener(void (*listener)(std::string_view)) { faultListener = listener; }

std::vector<std::string> TakeFaults() {
    const std::scoped_lock lock(faultsLock);
    return std::exchange(faults, {});
}

}  // namespace engine::Log

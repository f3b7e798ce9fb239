#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// The engine's log. Safe on any thread; it reaches the terminal only when verbose.
namespace engine::Log {

void SetVerbose(bool verbose);

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// Something that a sound game never does: an exception that left a notice, or missing content that was asked for.
// Play goes on, but a test run fails.
void Fault(std::string_view message);
// Also tells `listener` of each fault, on the thread where it happened.
void SetFaultListener(void (*listener)(std::string_view message));
// The faults since the last call.
std::vector<std::string> TakeFaults();

// Runs `action`; an exception that leaves it becomes a fault.
template <class F>
void Guard(std::string_view where, F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Fault(std::string(where) + ": " + error.what());
    }
}

}  // namespace engine::Log

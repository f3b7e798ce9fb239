/*
 * Reads the command line into the driver's options, plays the named script with them, and turns
 * the outcome into an exit code: 0 when the script ran through, 1 when an exception ended it.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "driver/GameProcess.h"

int main(int argc, char** argv) {
    using namespace tuvo::driver;
    DriverOptions options;
    std::string script, now;
    CLI::App commandLine("Plays the game by a script; see docs/testing.md.", "tuvo-drive");
    options.Host.AddTo(commandLine);
    commandLine.add_option("--seed", options.Seed, "The seed of all chance");
    // For a check, an empty string means accepted; other text is the error shown.
    commandLine.add_option("--now", now, "The local time at the start, as 2030-01-07T09:00:00")
        ->check([](const std::string& text) { return engine::DateTime::ParseIso(text) ? "" : "is not a time"; });
    commandLine.add_flag("--show", options.Show, "Watch in a window");
    commandLine.add_flag("--keep-going", options.KeepGoing, "Print caught exceptions and missing content, and go on");
    commandLine.add_option("--rate", options.FramesPerSecond, "Simulated frames a second (30)")
        ->check(CLI::Range(1, 240));
    commandLine.add_flag("--texts", options.Texts, "Print each text as it comes on the screen, and where");
    commandLine.add_option("script", script, "A file, or - for the standard input")->required();
    // This macro returns from main itself after a bad argument or a request for help.
    CLI11_PARSE(commandLine, argc, argv);
    // The check on --now has already refused text that does not parse, so the optional holds a
    // value here.
    if (!now.empty()) options.Now = {engine::DateTime::ParseIso(now)->Ticks, engine::DateKind::Local};

    try {
        Play(Script::FromFile(script), options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

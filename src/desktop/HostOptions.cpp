/*
 * Binds the command line's options to the fields that GameHost later reads, refusing malformed
 * values during parsing, and derives a data folder from the environment.
 */
#include "desktop/HostOptions.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>

#include "engine/core/Build.h"

namespace tuvo {

// CLI11 keeps references to these fields and fills them while parsing, so this object must outlive
// that and not move.
void HostOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data", DataFolder, "The folder of the player's data")->type_name("DIR");
    commandLine.add_option("--server", ServerUrl, "A game server to use in place of the built-in one")
        ->type_name("URL")
        ->check([](const std::string& url) { return url.starts_with("http://") ? "" : "must begin with http://"; });
    // Each --set takes one value, so a word after it is not swallowed as another pair. The search
    // from 1 refuses an empty key: "=5" fails, "a=" passes with an empty value.
    commandLine.add_option("--set", Settings, "A setting; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check([](const std::string& pair) { return pair.find('=', 1) != pair.npos ? "" : "must be KEY=VALUE"; });
    commandLine.add_flag("--verbose", Verbose, "Write the log to the terminal");
    commandLine.set_version_flag("--version", commandLine.get_name() + " " + engine::Build::Version);
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (try --help)\n";
    });
}

std::filesystem::path HostOptions::DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path counts as unset, and HOME decides instead.
    if (data && *data == '/') return std::filesystem::path(data) / "tuvo";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder to save in; name one with --data");
    return std::filesystem::path(home) / ".local/share/tuvo";
}

}  // namespace tuvo

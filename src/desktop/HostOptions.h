#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace tuvo {

// What every program that runs the game can be told.
struct HostOptions {
    std::filesystem::path DataFolder;
    // Where the server inside the process keeps its database, when not in the data folder: players on devices of
    // their own can meet on it.
    std::filesystem::path ServerDataFolder;
    // The server inside keeps the messages of the latest requests, for a test to read.
    bool KeepRequests = false;
    std::string ServerUrl;              // empty for a server inside the process
    std::vector<std::string> Settings;  // "KEY=VALUE"
    bool Verbose = false;
    // The chance of the server inside the process, 0 for one by chance; a test run keeps it fixed so that it meets
    // the same players again.
    unsigned ServerSeed = 1;

    void AddTo(CLI::App& commandLine);
    // The player's folder under the XDG data folder.
    static std::filesystem::path DefaultDataFolder();
};

}  // namespace tuvo

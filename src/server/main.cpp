/*
 * Reads the command line, runs the game server and waits for SIGINT or SIGTERM to end it; an
 * exception is printed and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/core/Build.h"
#include "server/GameServer.h"

int main(int argc, char** argv) {
    // The defaults are set before the options are declared, because capture_default_str records
    // the values of that moment for the help text.
    tuvo::GameServer::Options options;
    options.DataFolder = "tuvo-server-data";
    options.ContentFolder = std::filesystem::path(engine::Build::SourceFolder) / "content";
    options.Port = 8460;

    CLI::App app("The stand-in game server of Tuvo. It listens on this machine only.", "tuvo-server");
    app.add_option("--data", options.DataFolder, "Folder for the server's database")->capture_default_str();
    app.add_option("--port", options.Port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--token-word", options.TokenWord, "The word that the game mixes into its share links")
        ->capture_default_str();
    app.set_version_flag("--version", engine::Build::Version);
    // Returns from main here for --help, --version or a bad argument, before any server exists.
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    try {
        const tuvo::GameServer server(options);
        // Prints the server's own address, as port 0 leaves the choice to it, and flushes so that
        // a reader behind a pipe sees it at once.
        std::cout << "Listening on " << server.Url() << std::endl;
        int received = 0;
        sigwait(&stop, &received);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tuvo-server: " << error.what() << '\n';
        return 1;
    }
}

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "core/startup/GameMain.h"
#include "desktop/DesktopWindow.h"
#include "desktop/GameHost.h"
#include "desktop/Heap.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Frame.h"
#include "framework/Prelude.h"

namespace tuvo {
namespace {

using Steady = std::chrono::steady_clock;

void PlayUntilClosed(GameHost& host, DesktopWindow& window) {
    Steady::time_point lastFrame = Steady::now();
    while (!window.IsClosed() && !Device::QuitRequested) {
        window.HandleEvents();
        host.SetPaused(window.IsMinimised());
        if (window.IsMinimised()) continue;

        const Steady::time_point now = Steady::now();
        Frame::Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (GameMain::StartFailure) throw std::runtime_error("the game cannot start: " + *GameMain::StartFailure);
        window.Draw();
        // They are in the log; only a test run stops for them.
        Log::TakeFaults();
        std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / Device::TargetFrameRate));
    }
}

void Play(HostOptions options) {
    if (options.DataFolder.empty()) options.DataFolder = HostOptions::DefaultDataFolder();
    Random::Seed(std::random_device()());
    // A player meets other neighbours on each start; only test runs keep the server's chance fixed.
    options.ServerSeed = 0;
    // A peer that hangs up must not end the game.
    std::signal(SIGPIPE, SIG_IGN);

    DesktopWindow window;
    GameHost host(options);
    Device::OpenUrl.Add(&DesktopWindow::OpenInBrowser);
    Audio::UseDevice(OpenSystemAudioDevice());
    host.StartGame();
    PlayUntilClosed(host, window);
    Audio::UseDevice(nullptr);
}

}  // namespace
}  // namespace tuvo

int main(int argc, char** argv) {
    tuvo::PrepareHeap();
    CLI::App commandLine("A virtual pet to feed, wash, dress and play with.", "tuvo");
    tuvo::HostOptions options;
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        tuvo::Play(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tuvo: " << error.what() << '\n';
        return 1;
    }
}

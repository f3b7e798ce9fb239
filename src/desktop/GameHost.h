#pragma once

#include <memory>

#include "desktop/HostOptions.h"
#include "engine/core/DateTime.h"

namespace tuvo {

class GameServer;

// Everything around the game bar its window: content, the player's store and the stand-ins. There is one in a
// process; the desktop program and the test driver both step its frames.
class GameHost {
public:
    // Throws, with one line for the player, when something that the game needs cannot be had.
    explicit GameHost(const HostOptions& options);
    // Sends the exit notice and saves.
    ~GameHost();

    static std::filesystem::path ContentFolder();

    // Asks for the first scene.
    void StartGame();
    bool IsGameStarted() const { return m_started; }
    // Minimising and coming back.
    void SetPaused(bool paused);

    // Null when the options name another server.
    GameServer* Server() const { return m_server.get(); }
    // Waits for the requests in flight, but those that the server holds back while it or their path is silent.
    void AwaitServer() const;
    // How far the device's clock is set from the true time, which the server inside the process keeps: a child's
    // tablet a day ahead. Zero unless a test sets it.
    static void SetDeviceClockLead(engine::TimeSpan lead);

private:
    void ConnectServer(const HostOptions& options);

    std::unique_ptr<GameServer> m_server;
    bool m_started = false;
};

}  // namespace tuvo

#pragma once

#include <sys/types.h>

#include "driver/Driver.h"

namespace tuvo::driver {

// One life of the game, in a child process that takes its commands through a socket. The parent never starts the
// game itself, so it can go on with the script after `restart` and `kill`, and name the line of a crash.
class GameProcess {
public:
    explicit GameProcess(const DriverOptions& options);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // When the line ended this life: the time of the next start, and the player whose device it is on (empty for
    // the same).
    struct NextLife {
        DateTime Now;
        std::string Player;
        // Whose account that player's device logs in to, when it is another's.
        std::string Account;
        // How far the clock of the device that this life ended on is from the server's.
        TimeSpan DeviceClockLead;
    };

    // Answers how the next life begins when the line ended this one. Throws a `Failure`.
    std::optional<NextLife> Run(const ScriptLine& line);
    // Lets the game exit; that can fail too.
    void Quit();
    pid_t Id() const { return m_child; }

private:
    // Waits for the child, and throws when it did not end well.
    void Reap(const std::string& place, bool killed = false);

    pid_t m_child = -1;
    int m_socket = -1;
};

// Plays a whole script, in as many lives as it takes. Without a data folder it uses a temporary one. The device of
// player A, on which a script begins, keeps its data there, and each other's in "players/NAME" under it; all share
// the server's.
void Play(Script script, DriverOptions options);

}  // namespace tuvo::driver

/*
 * Runs the game in a forked child and passes it script lines over a socket pair, one message for a
 * line and one answer back. The first byte of an answer tells the parent whether the line is done,
 * failed or ended this life. An answer that ends a life also carries the clocks, and after a
 * restart the player and account. `Play` puts these into the options and starts the next child
 * with them, until the script has no more lines and `Quit` lets the last child exit.
 */
#include "driver/GameProcess.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <map>

#include "driver/TemporaryFolder.h"

namespace tuvo::driver {
namespace {

// The first byte of an answer.
constexpr char Done = 'd', Failed = 'f', Restarting = 'r', Killed = 'k';
// `Send` cuts a longer message to this size and `Receive` offers a buffer just as large, so no
// message is cut on the way in.
constexpr std::size_t LongestMessage = 1 << 16;
// Whose device a script begins on.
constexpr const char* FirstPlayer = "A";

// The platform's login on a player's device: nine digits that depend on the name alone, on every machine.
std::string LoginOf(const std::string& player) {
    // Unsigned arithmetic wraps the same way everywhere, which `std::hash` would not promise.
    std::uint32_t hash = 2166136261u;
    for (const char letter : player) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    // The sum lies between 100000000 and 999999999: it fits an int and has no leading zero.
    return ToText(static_cast<int>(100'000'000 + hash % 900'000'000));
}

void Send(int socket, const std::string& message) {
    // When the other side is gone this fails without a signal. The result is dropped, because the
    // `Receive` that follows comes back empty.
    send(socket, message.data(), std::min(message.size(), LongestMessage), MSG_NOSIGNAL);
}

// Empty once the other side is gone.
std::string Receive(int socket) {
    std::string message(LongestMessage, '\0');
    // `recv` gives 0 at the end and -1 on an error; both become an empty message.
    message.resize(std::max<ssize_t>(0, recv(socket, message.data(), message.size(), 0)));
    return message;
}

// Answers what the parent is told once the game has exited.
std::string Obey(const DriverOptions& options, int socket) {
    // Its destructor runs on the way out of this function, so the game has exited before
    // `LiveAsChild` sends the returned answer.
    Driver driver(options);
    try {
        // `Done` is sent in the loop's step, so a command that throws is answered by the handlers
        // instead.
        for (std::string message; !(message = Receive(socket)).empty(); Send(socket, {Done})) {
            const std::size_t end = message.find('\n');
            driver.Run({message.substr(0, end), message.substr(end + 1)});
        }
        return {Done};
    } catch (const Driver::Restart& restart) {
        const std::string clocks = ToText(restart.Now.Ticks) + ' ' + ToText(restart.DeviceClockLead.Ticks);
        if (!restart.Killed) return Restarting + clocks + '\n' + restart.Player + '\n' + restart.Account;
        // The answer has to go first: after SIGKILL nothing of this process runs, not even the
        // driver's destructor.
        Send(socket, Killed + clocks);
        raise(SIGKILL);
        return {};
    }
}

[[noreturn]] void LiveAsChild(const DriverOptions& options, int socket) {
    std::signal(SIGPIPE, SIG_IGN);
    std::string answer;
    try {
        answer = Obey(options, socket);
        // Taken after `Obey`, so that faults logged while the driver was destroyed count too. They
        // replace even the answer of a restart.
        const std::vector<std::string> faults = Log::TakeFaults();
        if (!faults.empty() && !options.KeepGoing) throw Failure("fault while exiting: " + Join(faults, "\n  "));
    } catch (const std::exception& error) {
        answer = Failed + std::string(error.what());
    }
    Send(socket, answer);
    // The forked copy must end here, or it would go on with the parent's script. The status is 0
    // even after a failure, which the answer already tells.
    std::exit(0);
}

}  // namespace

GameProcess::GameProcess(const DriverOptions& options) {
    int ends[2];
    // Text still in the buffer would be copied by the fork and could be printed twice.
    std::cout.flush();
    // SOCK_SEQPACKET keeps the bounds of messages, so one `recv` reads one whole message without a
    // length in front.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0 || (m_child = fork()) < 0) {
        throw Failure(Format("cannot start the game: {}", std::strerror(errno)));
    }
    if (m_child == 0) {
        close(ends[0]);
        // At its exit the child would move the script's shared place in a file.
        close(STDIN_FILENO);
        // `open` takes the lowest free descriptor, here 0, so no later file of the game becomes
        // its standard input.
        open("/dev/null", O_RDONLY);
        LiveAsChild(options, ends[1]);
    }
    // If the parent kept this end, `Receive` would wait forever for a child that has died.
    close(ends[1]);
    m_socket = ends[0];
}

GameProcess::~GameProcess() {
    // Closing comes first: it ends the child's wait for a command, without which `waitpid` might
    // never return.
    close(m_socket);
    if (m_child > 0) waitpid(m_child, nullptr, 0);
}

std::optional<GameProcess::NextLife> GameProcess::Run(const ScriptLine& line) {
    Send(m_socket, line.Place + "\n" + line.Text);
    const std::string answer = Receive(m_socket);
    if (answer == std::string{Done}) return std::nullopt;
    if (answer.starts_with(Failed)) throw Failure(answer.substr(1));

    // An empty answer means that the child is gone. `Reap` throws if it crashed, so the next line
    // is reached only after an exit with status 0.
    Reap(line.Place + ": " + line.Text, answer.starts_with(Killed));
    if (answer.empty()) throw Failure(Format("{}: {}\n  the game ended by itself", line.Place, line.Text));
    const std::size_t end = answer.find('\n');
    // For "r120 30\nB\n" the line ends at 7, the clocks are "120 30", the player is B and the
    // account is empty. A kill sends no second line, so the next life stays on the same device.
    const std::string clocks = answer.substr(1, end == answer.npos ? answer.npos : end - 1);
    const std::size_t space = clocks.find(' ');
    const std::string names = end == answer.npos ? "" : answer.substr(end + 1);
    const std::size_t parted = names.find('\n');
    return NextLife{{*ParseLong(clocks.substr(0, space)), DateKind::Local},
                    names.substr(0, parted),
                    parted == names.npos ? "" : names.substr(parted + 1),
                    {*ParseLong(clocks.substr(space + 1))}};
}

void GameProcess::Quit() {
    // Only the sending side is closed: the child reads an empty message and exits, and its last
    // answer can still come back.
    shutdown(m_socket, SHUT_WR);
    const std::string answer = Receive(m_socket);
    if (answer.starts_with(Failed)) throw Failure(answer.substr(1));
    Reap("at the script's end");
}

void GameProcess::Reap(const std::string& place, bool killed) {
    int status = 0;
    // The id is cleared first, so that the destructor does not wait again for a child already
    // reaped, even when this throws.
    waitpid(std::exchange(m_child, -1), &status, 0);
    if (killed || status == 0) return;
    const std::string how = WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : Format("exit {}", WEXITSTATUS(status));
    throw Failure(Format("{}\n  the game crashed: {}", place, how));
}

void Play(Script script, DriverOptions options) {
    // Declared before the game, so it is destroyed after the last child has been waited for.
    const TemporaryFolder folder;
    if (options.Host.DataFolder.empty()) options.Host.DataFolder = folder.Path();
    const std::filesystem::path shared = options.Host.DataFolder;
    // Each login starts from this copy, so logins of earlier players do not pile up.
    const std::vector<std::string> settings = options.Host.Settings;
    const auto logIn = [&](const std::string& player) {
        options.Host.Settings = settings;
        options.Host.Settings.insert(options.Host.Settings.begin(), "native.login=" + LoginOf(player));
    };
    logIn(FirstPlayer);

    // Each device's clock keeps its own distance from the server's.
    std::map<std::string, TimeSpan> clockLeads;
    std::string device = FirstPlayer;
    std::optional<GameProcess> game(options);
    while (const std::optional<ScriptLine> line = script.Next()) {
        const std::optional<GameProcess::NextLife> next = game->Run(*line);
        if (!next) continue;
        options.Now = next->Now;
        ++options.Seed;
        // Stored under the old device's name, so it must come before `device` changes.
        clockLeads[device] = next->DeviceClockLead;
        if (!next->Player.empty()) {
            device = next->Player;
            // Taking off the old device's lead gives the server's time, and adding the new one's
            // gives that device's. With 100 on a clock that leads by 30, a device that leads by 5
            // starts at 75.
            options.Now = next->Now - next->DeviceClockLead + clockLeads[device];
        }
        options.DeviceClockLead = clockLeads[device];
        if (!next->Player.empty()) {
            const bool isFirst = next->Player == FirstPlayer;
            options.Host.DataFolder = isFirst ? shared : shared / "players" / next->Player;
            options.Host.ServerDataFolder = shared;
            logIn(next->Account.empty() ? next->Player : next->Account);
        }
        // `emplace` destroys the old process first and so waits for its child; two lives never use
        // the data at once.
        game.emplace(options);
    }
    game->Quit();
}

}  // namespace tuvo::driver

/*
 * Runs a real server process and a series of game processes against it, with pipes, environment
 * variables and a small id file as the links between them. The server's address is read from its
 * first line of output and handed to the steps. When kills are wanted, a thread waits for the
 * server's death, starts the next one and publishes its id in the file, which KillTheServer,
 * running in a step's process, polls.
 */
#include "support/OneServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "engine/core/Strings.h"

extern char** environ;

namespace tuvo {
namespace {

// Starts a program with `environment` added to this one's, its standard output going to `output` when given. Answers
// its exit status, or 0 at once when `running` takes its id.
int Spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment, int* output = nullptr,
          pid_t* running = nullptr) {
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The added variables go before the inherited ones, so that a lookup from the front, such as
    // glibc's getenv, finds the added value when both name the same variable.
    std::vector<std::string> variables(environment);
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    // Pointers are taken only once the list is complete, as growing it could move the strings they
    // point into.
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipe[2] = {-1, -1};
    if (output) {
        EXPECT_EQ(::pipe(pipe), 0);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
    }
    pid_t child = 0;
    // Puts what this process has printed so far ahead of the child's output.
    std::fflush(stdout);
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << arguments[0];
    // The parent gives up its own writing end; otherwise a read would wait for ever on a child
    // that died without printing a line.
    if (output) {
        ::close(pipe[1]);
        *output = pipe[0];
    }
    if (running) {
        *running = child;
        return 0;
    }
    int status = -1;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and answers -1, which no caller takes for
    // success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

namespace {

// Starts tuvo-server on `port` (0 for any) and answers its id and its address, or an empty address when it did not
// start.
std::pair<pid_t, std::string> StartServer(const std::filesystem::path& data, int port) {
    int output = -1;
    pid_t server = -1;
    Spawn({std::string(engine::Build::ProgramFolder) + "/tuvo-server", "--port", std::to_string(port), "--data",
           data.string()},
          {}, &output, &server);
    std::string line;
    // Blocks until the server has printed a whole line or its output has ended.
    for (char character = 0; ::read(output, &character, 1) == 1 && character != '\n';) line += character;
    ::close(output);
    EXPECT_THAT(line, testing::StartsWith("Listening on http://127.0.0.1:"));
    const size_t http = line.find("http");
    return {server, http == std::string::npos ? std::string() : line.substr(http)};
}

// The id is written to a second file that is then renamed over the first, so a reader in another
// process sees the old id or the new one, not half a number.
void WriteId(const std::string& file, pid_t id) {
    const std::string temporary = file + ".new";
    std::ofstream(temporary) << id;
    std::filesystem::rename(temporary, file);
}

// Answers -1 when the file cannot be opened.
pid_t ReadId(const std::string& file) {
    pid_t id = -1;
    std::ifstream(file) >> id;
    return id;
}

}  // namespace

void PlayStepsOnOneServer(const std::string& oneGame, int steps, const std::string& stepVariable,
                          const std::string& serverVariable, const std::string& folderVariable,
                          const std::string& killVariable) {
    driver::TemporaryFolder data, games;
    const auto [first, url] = StartServer(data.Path(), 0);
    std::atomic<pid_t> server = first;
    const std::string idFile = (games.Path() / "server.pid").string();
    std::atomic<bool> stopping = false;
    std::thread restarter;
    if (!killVariable.empty() && first > 0 && !url.empty()) {
        WriteId(idFile, first);
        // Each time it dies, it starts again at once on the same port and folder.
        restarter = std::thread([&, port = std::stoi(url.substr(url.rfind(':') + 1))] {
            while (!stopping) {
                ::waitpid(server, nullptr, 0);
                // `stopping` is set before the closing SIGTERM is sent, so a death that was
                // ordered does not bring up another server.
                if (stopping) break;
                const pid_t next = StartServer(data.Path(), port).first;
                server = next;
                if (next <= 0) break;
                // StartServer has by now read the server's first line, so a changed id in the file
                // also means that the new server listens.
                WriteId(idFile, next);
            }
        });
    }
    if (!url.empty()) {
        for (int step = 1; step <= steps; ++step) {
            std::vector<std::string> variables;
            if (!folderVariable.empty()) variables.push_back(folderVariable + "=" + games.Path().string());
            if (!killVariable.empty()) variables.push_back(killVariable + "=" + idFile);
            variables.push_back(stepVariable + "=" + std::to_string(step));
            variables.push_back(serverVariable + "=" + url);
            // /proc/self/exe names the program now running, so the step is this same test binary
            // with a filter for one test.
            const int status = Spawn({"/proc/self/exe", "--gtest_filter=" + oneGame, "--gtest_brief=1"}, variables);
            EXPECT_EQ(status, 0) << "step " << step;
            if (status != 0) break;
        }
    }
    stopping = true;
    // A server that never started has no process: a kill of 0 would end this whole process group, ctest too.
    const pid_t last = server;
    if (last > 0) ::kill(last, SIGTERM);
    if (restarter.joinable()) {
        restarter.join();
        // One that started again as the steps ended.
        if (const pid_t latest = server; latest > 0 && latest != last) {
            ::kill(latest, SIGTERM);
            ::waitpid(latest, nullptr, 0);
        }
    } else if (last > 0) {
        // The exit is judged on this path alone: with a restarter, its thread waits for the server
        // and discards the status.
        int status = -1;
        waitpid(last, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the server ends well";
    }
}

void KillTheServer(const std::string& killVariable) {
    const char* file = std::getenv(killVariable.c_str());
    ASSERT_TRUE(file) << killVariable;
    const pid_t killed = ReadId(file);
    ASSERT_GT(killed, 0);
    ::kill(killed, SIGKILL);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadId(file) == killed && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(ReadId(file), killed) << "the server started again";
}

}  // namespace tuvo

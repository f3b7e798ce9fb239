#include "support/OneServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    std::vector<std::string> variables(environment);
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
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
    std::fflush(stdout);
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << arguments[0];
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void PlayStepsOnOneServer(const std::string& oneGame, int steps, const std::string& stepVariable,
                          const std::string& serverVariable, const std::string& folderVariable) {
    driver::TemporaryFolder data, games;
    int output = -1;
    pid_t server = -1;
    Spawn({std::string(engine::Build::ProgramFolder) + "/tuvo-server", "--port", "0", "--data", data.Path().string()},
          {}, &output, &server);
    std::string line;
    for (char character = 0; ::read(output, &character, 1) == 1 && character != '\n';) line += character;
    EXPECT_THAT(line, testing::StartsWith("Listening on http://127.0.0.1:"));
    if (line.find("http") != std::string::npos) {
        const std::string url = line.substr(line.find("http"));
        for (int step = 1; step <= steps; ++step) {
            std::vector<std::string> variables;
            if (!folderVariable.empty()) variables.push_back(folderVariable + "=" + games.Path().string());
            variables.push_back(stepVariable + "=" + std::to_string(step));
            variables.push_back(serverVariable + "=" + url);
            const int status = Spawn({"/proc/self/exe", "--gtest_filter=" + oneGame, "--gtest_brief=1"}, variables);
            EXPECT_EQ(status, 0) << "step " << step;
            if (status != 0) break;
        }
    }
    // A server that never started has no process: a kill of 0 would end this whole process group, ctest too.
    if (server > 0) {
        ::kill(server, SIGTERM);
        int status = -1;
        waitpid(server, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the server ends well";
    }
    ::close(output);
}

}  // namespace tuvo

#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "engine/core/Build.h"

namespace tuvo {

struct ShellResult {
    int Status = -1;
    std::string Output;  // the standard output and error together
};

// Runs a command line with the built programs on its path.
inline ShellResult RunShell(const std::string& command) {
    const std::string line = "PATH='" + std::string(engine::Build::ProgramFolder) + "':$PATH; exec 2>&1\n" + command;
    ShellResult result;
    FILE* pipe = popen(line.c_str(), "r");
    for (int character; (character = std::fgetc(pipe)) != EOF;) result.Output += static_cast<char>(character);
    const int status = pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace tuvo

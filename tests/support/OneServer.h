#pragma once

#include <string>

// Players on two machines, met on one: a real tuvo-server, and each game in a process of its own.
namespace tuvo {

// Starts tuvo-server on a free loopback port, then runs the test `oneGame` of this program once for each of `steps`
// steps, in a new process each time, with `stepVariable` set to the step and `serverVariable` to the server's address
// and, when `folderVariable` is given, that variable to a folder that lasts for all the steps, in which the games keep
// their data. Stops at the first step that fails, and ends the server. When `killVariable` is given, the server starts
// again at once, on the same port and folder, each time it dies, and the steps find that variable set for
// KillTheServer.
void PlayStepsOnOneServer(const std::string& oneGame, int steps, const std::string& stepVariable,
                          const std::string& serverVariable, const std::string& folderVariable = {},
                          const std::string& killVariable = {});

// In a step: kills the server without warning, as a crash of its machine would, and returns once it listens again.
void KillTheServer(const std::string& killVariable);

}  // namespace tuvo

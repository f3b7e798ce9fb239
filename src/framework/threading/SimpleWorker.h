#pragma once

#include <functional>

namespace tuvo::SimpleWorker {

// Runs the job in the background and forgets it. A job that throws is logged.
void RunAsync(std::function<void()> job);

}  // namespace tuvo::SimpleWorker

/*
 * Starts a thread per job, with a handler that logs standard exceptions.
 */
#include "framework/threading/SimpleWorker.h"

#include "framework/Assert.h"
#include "framework/GameLog.h"
#include "framework/threading/GameThread.h"

namespace tuvo::SimpleWorker {

void RunAsync(std::function<void()> job) {
    Assert::NotNull(job, "job");
    GameThread thread([job = std::move(job)] {
        try {
            job();
        } catch (const std::exception& error) {
            GameLog::Error(error.what());
        }
    });
    // Makes the destructor detach at the end of this function; otherwise it would wait for the
    // job.
    thread.IsBackground = true;
    thread.Start();
}

}  // namespace tuvo::SimpleWorker

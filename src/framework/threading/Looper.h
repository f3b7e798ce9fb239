#pragma once

#include <atomic>
#include <list>
#include <mutex>

#include "framework/Prelude.h"

namespace tuvo {

// One thread's queue of tasks that are due by the wall clock. Any thread may post; only its own thread runs them.
// A task whose owner is a behaviour must stay on the main thread.
class Looper {
public:
    static bool DoesLooperExistForCurrentThread();
    // The calling thread's looper, made on first use.
    static std::shared_ptr<Looper> ThreadInstance();

    void Schedule(const Callback& action, DateTime when, bool atFrontQueue);
    // Answers how many were removed.
    int RemoveAllSchedules(const Callback& action);
    // Runs the due tasks in queue order and answers their number. A task that throws ends the pass, and the tasks
    // behind it wait for the next one.
    int LoopOnce();

private:
    struct LooperTask {
        Callback Action;
        DateTime When;
    };

    void TakeDueTasks();
    void PutBackReadyTasks();

    std::mutex Locker;
    std::list<LooperTask> TaskQueue;
    std::list<LooperTask> ReadyTasks;
    std::atomic<bool> m_hasTasks = false;
    bool m_running = false;
};

}  // namespace tuvo

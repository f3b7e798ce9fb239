/*
 * Keeps one looper per thread and runs its due tasks in passes. Schedule adds to TaskQueue under
 * the lock; LoopOnce moves what is due to ReadyTasks and runs it with the lock released, so a task
 * may itself post or remove tasks.
 */
#include "framework/threading/Looper.h"

#include "framework/Assert.h"

namespace tuvo {
namespace {

// Shared ownership lets an executor keep the looper beyond the end of its thread.
thread_local std::shared_ptr<Looper> threadLooper;

}  // namespace

bool Looper::DoesLooperExistForCurrentThread() { return threadLooper != nullptr; }

std::shared_ptr<Looper> Looper::ThreadInstance() {
    if (!threadLooper) threadLooper = std::make_shared<Looper>();
    return threadLooper;
}

void Looper::Schedule(const Callback& action, DateTime when, bool atFrontQueue) {
    Assert::NotNull(action != Callback(), "action");
    const std::scoped_lock lock(Locker);
    // The queue is not sorted by time. Of two tasks put at the front, the later one comes first.
    TaskQueue.insert(atFrontQueue ? TaskQueue.begin() : TaskQueue.end(), {action, when.ToUtc()});
    m_hasTasks = true;
}

int Looper::RemoveAllSchedules(const Callback& action) {
    Assert::NotNull(action != Callback(), "action");
    const std::scoped_lock lock(Locker);
    // Searches only the waiting queue; tasks the current pass has already taken still run.
    return static_cast<int>(TaskQueue.remove_if([&](const LooperTask& task) { return task.Action == action; }));
}

int Looper::LoopOnce() {
    Assert::State(!m_running, "Concurrent call is not allowed");
    // Spares an idle pass the lock.
    if (!m_hasTasks) return 0;

    TakeDueTasks();
    const int count = static_cast<int>(ReadyTasks.size());
    m_running = true;
    try {
        while (!ReadyTasks.empty()) {
            // Taken off the list before it runs, so a task that throws is not put back with the
            // rest.
            const Callback action = std::move(ReadyTasks.front().Action);
            ReadyTasks.pop_front();
            action();
        }
    } catch (...) {
        m_running = false;
        PutBackReadyTasks();
        throw;
    }
    m_running = false;
    return count;
}

void Looper::TakeDueTasks() {
    const std::scoped_lock lock(Locker);
    const DateTime now = Clock::UtcNow();
    for (auto next = TaskQueue.begin(); next != TaskQueue.end();) {
        // The iterator moves on before the splice, which carries the node over to the other list.
        const auto task = next++;
        if (task->When <= now) ReadyTasks.splice(ReadyTasks.end(), TaskQueue, task);
    }
    m_hasTasks = !TaskQueue.empty();
}

void Looper::PutBackReadyTasks() {
    const std::scoped_lock lock(Locker);
    // Goes to the front, so the leftovers run ahead of tasks that were posted meanwhile.
    TaskQueue.splice(TaskQueue.begin(), ReadyTasks);
    m_hasTasks = !TaskQueue.empty();
}

}  // namespace tuvo

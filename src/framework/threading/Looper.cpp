#include "framework/threading/Looper.h"

#include "framework/Assert.h"

namespace tuvo {
namespace {

thread_local std::shared_ptr<Looper> threadLooper;

}  // namespace

bool Looper::DoesLooperExistForCurrentThread() { return threadLooper != nullptr; }

std::shared_ptr<Looper> Looper::ThreadInstance() {
    if (!threadLooper) threadLooper = std::make_shared<Looper>();
    return threadLooper;
}

void Looper::Schedule(const Callback& action, DateTime when, bool atFrontQueue) {
    Assert::NotNull(action != Callback(), "action");
    const std::scoped_lock lock(m_locker);
    m_taskQueue.insert(atFrontQueue ? m_taskQueue.begin() : m_taskQueue.end(), {action, when.ToUtc()});
    m_hasTasks = true;
}

int Looper::RemoveAllSchedules(const Callback& action) {
    Assert::NotNull(action != Callback(), "action");
    const std::scoped_lock lock(m_locker);
    return static_cast<int>(m_taskQueue.remove_if([&](const LooperTask& task) { return task.Action == action; }));
}

int Looper::LoopOnce() {
    Assert::State(!m_running, "Concurrent call is not allowed");
    if (!m_hasTasks) return 0;

    TakeDueTasks();
    const int count = static_cast<int>(m_readyTasks.size());
    m_running = true;
    try {
        while (!m_readyTasks.empty()) {
            const Callback action = std::move(m_readyTasks.front().Action);
            m_readyTasks.pop_front();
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
    const std::scoped_lock lock(m_locker);
    const DateTime now = Clock::UtcNow();
    for (auto next = m_taskQueue.begin(); next != m_taskQueue.end();) {
        const auto task = next++;
        if (task->When <= now) m_readyTasks.splice(m_readyTasks.end(), m_taskQueue, task);
    }
    m_hasTasks = !m_taskQueue.empty();
}

void Looper::PutBackReadyTasks() {
    const std::scoped_lock lock(m_locker);
    m_taskQueue.splice(m_taskQueue.begin(), m_readyTasks);
    m_hasTasks = !m_taskQueue.empty();
}

}  // namespace tuvo

/*
 * Queues jobs under one mutex and lets threads, started on demand, take them from the front.
 * Stopping sets a flag and wakes the threads, which empty the queue before they end.
 */
#include "server/WorkerPool.h"

#include <future>
#include <stdexcept>

namespace tuvo {

WorkerPool::WorkerPool(size_t maxThreads) : m_maxThreads(maxThreads) {}

WorkerPool::~WorkerPool() { Stop(); }

bool WorkerPool::Post(std::function<void()> job) {
    std::lock_guard lock(m_mutex);
    if (m_stopping) return false;
    m_jobs.push_back(std::move(job));
    // Compares with the queue's length, since a woken thread counts as idle until it holds the
    // lock again: with one idle thread and two queued jobs, a second thread starts.
    if (m_jobs.size() > m_idle && m_threads.size() < m_maxThreads) {
        m_threads.emplace_back([this] { Work(); });
    } else {
        m_wake.notify_one();
    }
    return true;
}

void WorkerPool::Run(const std::function<void()>& job) {
    std::packaged_task<void()> task(job);
    std::future<void> done = task.get_future();
    // The job may refer to the local task because done.get() waits until it has run.
    if (!Post([&task] { task(); })) throw std::runtime_error("the worker pool has stopped");
    done.get();
}

void WorkerPool::Stop() {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_stopping = true;
    }
    m_wake.notify_all();
    // No thread is added once stopping is set, so the list no longer changes.
    for (std::thread& thread : m_threads) thread.join();
}

size_t WorkerPool::ThreadCount() const {
    std::lock_guard lock(m_mutex);
    return m_threads.size();
}

void WorkerPool::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        --m_idle;
        // An empty queue after the wait means that the pool is stopping.
        if (m_jobs.empty()) return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace tuvo

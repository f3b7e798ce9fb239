#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tuvo {

// Runs jobs in the order given on at most `maxThreads` threads of its own. A thread starts only when every one
// already started is busy, and finishes jobs until the pool stops, so that the next job needs no new thread.
class WorkerPool {
public:
    explicit WorkerPool(size_t maxThreads);
    // Stops the pool.
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues `job` and returns at once; false when the pool has stopped and the job will never run.
    bool Post(std::function<void()> job);
    // Runs `job` on one of the pool's threads, waits for it and rethrows what it threw. Throws std::runtime_error
    // when the pool has stopped.
    void Run(const std::function<void()>& job);
    // Finishes the jobs already queued and joins the threads; jobs posted afterwards never run.
    void Stop();

    size_t ThreadCount() const;

private:
    void Work();

    const size_t m_maxThreads;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    size_t m_idle = 0;
    bool m_stopping = false;
};

}  // namespace tuvo

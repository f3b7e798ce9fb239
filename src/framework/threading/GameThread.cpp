/*
 * Wraps a system thread with a single start, timed joins and small thread numbers. Start moves the
 * job into the new thread and keeps a future that becomes ready when the job is over; IsAlive and
 * the timed Join watch that future.
 */
#include "framework/threading/GameThread.h"

#include <pthread.h>

#include <atomic>

#include "framework/Assert.h"

namespace tuvo {
namespace {

int WholeMilliseconds(TimeSpan timeout) {
    // Division drops fractions of a millisecond, so 1.9 ms becomes 1 and -0.5 ms becomes 0.
    const std::int64_t milliseconds = timeout.Ticks / (TimeSpan::TicksPerSecond / 1000);
    if (milliseconds < -1 || milliseconds > std::numeric_limits<int>::max()) {
        throw ArgumentOutOfRangeError("The timeout must lie between -1 and 2147483647 ms", "timeout");
    }
    return static_cast<int>(milliseconds);
}

}  // namespace

GameThread::GameThread(std::function<void()> job) : m_job(std::move(job)) {}

GameThread::~GameThread() {
    // Destroying a joinable std::thread ends the program, so it must be joined or detached first.
    // One never started is not joinable.
    if (m_thread.joinable()) IsBackground ? m_thread.detach() : m_thread.join();
}

void GameThread::Start() {
    // The future stays valid after the job ends, so a second start is refused even then.
    Assert::State(!m_done.valid(), "The thread has been started already");
    std::promise<void> done;
    m_done = done.get_future();
    // The thread owns its job, name and promise and does not refer to this object, which may
    // therefore be destroyed while a detached job runs.
    m_thread = std::thread([job = std::move(m_job), name = Name, done = std::move(done)]() mutable {
        // The system takes 15 bytes at most.
        if (!name.empty()) pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        Log::Guard(name, job);
        done.set_value();
    });
}

bool GameThread::IsAlive() const {
    return m_done.valid() && m_done.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void GameThread::Join(int millisecondsTimeout) {
    if (!m_thread.joinable()) return;
    // std::thread has no timed join, so the future is awaited instead, and the real join follows
    // only once the job is done.
    if (millisecondsTimeout >= 0) m_done.wait_for(std::chrono::milliseconds(millisecondsTimeout));
    if (millisecondsTimeout < 0 || !IsAlive()) m_thread.join();
}

void GameThread::Join(TimeSpan timeout) { Join(WholeMilliseconds(timeout)); }

int GameThread::CurrentThreadId() {
    static std::atomic<int> last = 0;
    // Initialised once in each thread; the increment comes first, so numbering starts at 1.
    thread_local const int id = ++last;
    return id;
}

// A negative timeout sleeps without end, a day at a time; zero also yields the processor.
void GameThread::Sleep(int millisecondsTimeout) {
    while (millisecondsTimeout < 0) std::this_thread::sleep_for(std::chrono::hours(24));
    if (millisecondsTimeout == 0) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(millisecondsTimeout));
}

void GameThread::Sleep(TimeSpan timeout) { Sleep(WholeMilliseconds(timeout)); }

}  // namespace tuvo

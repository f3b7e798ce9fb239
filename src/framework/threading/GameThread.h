#pragma once

#include <functional>
#include <future>
#include <string>
#include <thread>

#include "framework/Prelude.h"

namespace tuvo {

// A system thread that runs one job once it is started.
class GameThread {
public:
    explicit GameThread(std::function<void()> job);
    // Waits for the job, unless it is a background thread.
    ~GameThread();

    void Start();
    bool IsAlive() const;
    // A timeout of -1 ms waits without limit.
    void Join(int millisecondsTimeout = -1);
    void Join(TimeSpan timeout);

    // Small positive numbers, in the order in which threads first ask.
    static int CurrentThreadId();
    static void Sleep(int millisecondsTimeout);
    static void Sleep(TimeSpan timeout);

    std::string Name;
    bool IsBackground = false;

private:
    std::function<void()> m_job;
    std::thread m_thread;
    std::future<void> m_done;
};

}  // namespace tuvo

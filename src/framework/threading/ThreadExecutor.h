#pragma once

#include <atomic>

#include "framework/threading/Executor.h"
#include "framework/threading/GameThread.h"

namespace tuvo {

// A background thread that runs what is posted to it, until it is told to quit or a task throws.
class ThreadExecutor final : public Executor {
public:
    explicit ThreadExecutor(std::string name);
    // Quits, and waits for the pass under way.
    ~ThreadExecutor() override;

    void PostAtTime(const Callback& action, DateTime time) override;
    void PostAtFrontQueue(const Callback& action) override;

    // Tasks still queued never run.
    void Quit() { m_quit = true; }
    bool IsQuit() const { return m_quit; }

    // The pause between two passes.
    int SleepMillis() const { return m_sleepMillis; }
    void SetSleepMillis(int value);

    const std::string Name;

private:
    void Run();

    std::atomic<int> m_sleepMillis = 50;
    std::atomic<bool> m_quit = false;
    std::promise<std::shared_ptr<Looper>> m_started;
    GameThread m_thread;
};

}  // namespace tuvo

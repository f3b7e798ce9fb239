#pragma once

#include "framework/threading/Executor.h"

namespace tuvo {

// Runs, once a frame, the tasks that any thread has posted to the main thread.
class MainThread : public Behaviour, public Executor {
public:
    MainThread();

    bool IsMainThread() const;
    // At once on the main thread; posted from any other.
    void RunOnMainThread(const Callback& action);

private:
    void Tick() override;

    int m_mainThreadId;
};

}  // namespace tuvo

#pragma once

#include "framework/Prelude.h"

namespace tuvo {

class Looper;

// A handle through which any thread posts tasks to one thread's looper.
class Executor {
public:
    // Posts to the calling thread's looper, which must exist.
    Executor();
    explicit Executor(std::shared_ptr<Looper> looper) : m_looper(std::move(looper)) {}
    virtual ~Executor() = default;

    void Post(const Callback& action);
    void PostDelayed(const Callback& action, double delaySecs);
    virtual void PostAtTime(const Callback& action, DateTime time);
    virtual void PostAtFrontQueue(const Callback& action);
    int RemoveAllSchedules(const Callback& action);

protected:
    std::shared_ptr<Looper> m_looper;
};

}  // namespace tuvo

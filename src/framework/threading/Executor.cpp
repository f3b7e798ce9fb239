/*
 * Turns posts into timed entries in a looper's queue. Post and PostDelayed go through the virtual
 * PostAtTime, so an override of it governs them too, while PostAtFrontQueue reaches the looper on
 * its own path.
 */
#include "framework/threading/Executor.h"

#include "framework/Assert.h"
#include "framework/threading/Looper.h"

namespace tuvo {

Executor::Executor() {
    // Checked first, because ThreadInstance would otherwise create a looper.
    Assert::State(Looper::DoesLooperExistForCurrentThread(), "Looper does not exist for current thread");
    m_looper = Looper::ThreadInstance();
}

void Executor::Post(const Callback& action) { PostAtTime(action, Clock::UtcNow()); }

void Executor::PostDelayed(const Callback& action, double delaySecs) {
    PostAtTime(action, Clock::UtcNow().AddSeconds(delaySecs));
}

void Executor::PostAtTime(const Callback& action, DateTime time) { m_looper->Schedule(action, time, false); }

void Executor::PostAtFrontQueue(const Callback& action) { m_looper->Schedule(action, Clock::UtcNow(), true); }

int Executor::RemoveAllSchedules(const Callback& action) { return m_looper->RemoveAllSchedules(action); }

}  // namespace tuvo

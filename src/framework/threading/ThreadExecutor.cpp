/*
 * Runs a looper on a thread of its own, pass after pass with a pause between. The constructor
 * waits until that thread has handed over its looper, so posts have a target from the start. Once
 * the quit flag is set, further posts are dropped.
 */
#include "framework/threading/ThreadExecutor.h"

#include "framework/Assert.h"
#include "framework/KivoLogHandler.h"
#include "framework/threading/Looper.h"

namespace tuvo {

ThreadExecutor::ThreadExecutor(std::string name)
    : Executor(nullptr), Name(std::move(name)), m_thread([this] { Run(); }) {
    auto looper = m_started.get_future();
    m_thread.Name = Name;
    m_thread.IsBackground = true;
    m_thread.Start();
    m_looper = looper.get();
}

ThreadExecutor::~ThreadExecutor() {
    Quit();
    // As a background thread it would otherwise be detached, leaving Run to use members already
    // destroyed.
    m_thread.Join();
}

void ThreadExecutor::PostAtTime(const Callback& action, DateTime time) {
    if (!IsQuit()) Executor::PostAtTime(action, time);
}

void ThreadExecutor::PostAtFrontQueue(const Callback& action) {
    if (!IsQuit()) Executor::PostAtFrontQueue(action);
}

void ThreadExecutor::SetSleepMillis(int value) {
    Assert::IsTrue(value >= 0, "value must be >= 0");
    m_sleepMillis = value;
}

void ThreadExecutor::Run() {
    const std::shared_ptr<Looper> looper = Looper::ThreadInstance();
    m_started.set_value(looper);
    while (!IsQuit()) {
        try {
            looper->LoopOnce();
        } catch (const std::exception& error) {
            KivoLogHandler::HandleException(Format("Inside ThreadExecutor named '{}': {}", Name, error.what()), error);
            Quit();
        }
        // A due task may wait about this long before a pass picks it up.
        GameThread::Sleep(m_sleepMillis);
    }
}

}  // namespace tuvo

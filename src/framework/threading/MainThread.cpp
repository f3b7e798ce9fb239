/*
 * Ties an executor to the looper of the thread that constructs it and remembers that thread's
 * number. It must therefore be constructed on the main thread, whose Tick then runs the queue.
 */
#include "framework/threading/MainThread.h"

#include "framework/threading/GameThread.h"
#include "framework/threading/Looper.h"

namespace tuvo {

REGISTER_BEHAVIOUR(MainThread);

MainThread::MainThread() : Executor(Looper::ThreadInstance()), m_mainThreadId(GameThread::CurrentThreadId()) {}

bool MainThread::IsMainThread() const { return GameThread::CurrentThreadId() == m_mainThreadId; }

void MainThread::RunOnMainThread(const Callback& action) { IsMainThread() ? action() : Post(action); }

void MainThread::Tick() { m_looper->LoopOnce(); }

}  // namespace tuvo

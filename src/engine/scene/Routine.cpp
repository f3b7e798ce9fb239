/*
 * Runs coroutines that pause on a Wait or on another Routine. Awaiting only records what to wait
 * for in the promise; Advance later checks it and resumes the coroutine when it is over.
 */
#include "engine/scene/Routine.h"

#include <utility>

#include "engine/core/Clock.h"

namespace engine {

Wait::Wait() = default;

Wait NextFrame() { return {}; }

Wait EndOfFrame() {
    Wait wait;
    wait.AtEndOfFrame = true;
    return wait;
}

Wait Until(std::function<bool()> condition) {
    Wait wait;
    wait.Over = std::move(condition);
    return wait;
}

Wait Seconds(float seconds) {
    // The end is fixed when the wait is made, not when it is first checked.
    return Until([end = Clock::Time() + seconds] { return Clock::Time() >= end; });
}

Wait RealSeconds(float seconds) {
    return Until([end = Clock::RealTime() + seconds] { return Clock::RealTime() >= end; });
}

Routine Routine::promise_type::get_return_object() {
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

std::suspend_always Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    waitFrame = Clock::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& next) {
    inner = std::make_unique<Routine>(std::move(next));
    return {};
}

Routine::Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::Advance(bool endOfFrame) {
    promise_type& promise = m_handle.promise();
    if (!promise.inner && promise.waitFrame >= 0) {
        // Each wait is checked in only one of the frame's two passes.
        if (promise.wait.AtEndOfFrame != endOfFrame) return false;
        // An ordinary wait lasts at least until the next frame, even if its condition already
        // holds.
        if (!endOfFrame && promise.waitFrame == Clock::FrameCount()) return false;
        if (promise.wait.Over && !promise.wait.Over()) return false;
    }
    do {
        // A routine awaited during the resume starts in this same call, and its caller goes on as
        // soon as it is done. An exception from it leaves through here without resuming the
        // caller.
        if (promise.inner && !promise.inner->Advance(endOfFrame)) return false;
        promise.inner.reset();
        m_handle.resume();
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.inner);
    return m_handle.done();
}

}  // namespace engine

/*
 * Runs the routines and timed calls of behaviours. An entry that ends only loses its owner, and
 * Sweep erases it later; the lists keep entries in place while callbacks append new ones.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr int MostCallsInAFrame = 10;

}  // namespace

Scheduler& Scheduler::Instance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::Start(Behaviour& owner, std::string_view name, Routine routine) {
    owner.m_hasRoutines = true;
    m_routines.push_back({{owner, std::string(name)}, std::move(routine)});
    Advance(m_routines.back(), false);
}

void Scheduler::Stop(const Behaviour& owner, Name name) {
    if (!owner.m_hasRoutines) return;
    for (Running& running : m_routines) {
        if (running.Matches(owner, name)) running.owner = nullptr;
    }
}

void Scheduler::RunRoutines(bool endOfFrame) {
    auto running = m_routines.begin();
    // The count is fixed beforehand: a routine started meanwhile was already advanced by Start and
    // must not run twice in this pass.
    for (std::size_t left = m_routines.size(); left > 0; --left) Advance(*running++, endOfFrame);
}

void Scheduler::Advance(Running& running, bool endOfFrame) {
    if (!running.owner) return;
    // Stays true if the routine throws, so a failed one is ended too.
    bool finished = true;
    Stage::Guard(*running.owner, [&] { finished = running.routine.Advance(endOfFrame); });
    if (finished) running.owner = nullptr;
}

void Scheduler::Schedule(Behaviour& owner, std::string_view name, float delay, float interval, Callback call) {
    m_calls.push_back({{owner, std::string(name)}, delay, interval, Clock::FrameCount(), std::move(call)});
}

bool Scheduler::IsPending(const Behaviour& owner, std::string_view name) const {
    return std::ranges::any_of(m_calls, [&](const Pending& pending) { return pending.Matches(owner, name); });
}

void Scheduler::Cancel(const Behaviour& owner, Name name) {
    for (Pending& pending : m_calls) {
        if (pending.Matches(owner, name)) pending.owner = nullptr;
    }
}

void Scheduler::RunCalls() {
    for (Pending& pending : m_calls) {
        // The frame in which a call was scheduled does not count towards its delay.
        if (!pending.owner || pending.scheduledFrame == Clock::FrameCount()) continue;
        pending.remaining -= Clock::DeltaTime();
        // A repeating call comes once for each of its intervals that the frame has passed, so that one every tenth of
        // a second comes ten times a second also at 8 frames a second. One far behind starts counting again.
        int calls = 0;
        // With an interval of 0.1 and frames of 0.125, the first three frames bring one call each
        // and the fourth two. Testing the owner again lets a call cancel itself.
        while (pending.owner && pending.remaining <= 1e-5f && calls++ < MostCallsInAFrame) {
            Behaviour& owner = *pending.owner;
            // The tenth call in a frame drops the remaining backlog and waits a whole interval.
            pending.remaining = calls < MostCallsInAFrame ? pending.remaining + pending.interval : pending.interval;
            // A single call is cleared before it runs, so IsPending is already false for it inside
            // the callback.
            if (pending.interval <= 0) pending.owner = nullptr;
            Stage::Guard(owner, pending.call);
        }
    }
}

void Scheduler::Sweep() {
    m_routines.remove_if([](const Entry& entry) { return !entry.owner; });
    m_calls.remove_if([](const Entry& entry) { return !entry.owner; });
}

}  // namespace engine

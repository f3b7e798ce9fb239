/*
 * Delays are kept in one list that `Update` drives with the time passed. Starting finds a running
 * entry by its callback id and re-arms it, or appends a new one. Stopping only marks the entry,
 * and the next `Update` removes it before it advances the rest. This lets callbacks start and stop
 * timers while the list is being walked.
 */
#include "core/TimerManager.h"

namespace tuvo {
namespace {

struct Timer {
    CallbackId Id;
    std::function<void()> Fire;
    float Interval = 0;
    float Elapsed = 0;
    bool Repeat = false;
    bool Enabled = true;
    bool Paused = false;
    // Started since the last update, which it joins the next time.
    bool Pending = true;

    void Arm(float delay, bool repeat) {
        Interval = delay > 0 ? delay : 0.001f;
        Repeat = repeat;
    }

    void Update(float time) {
        if (!Id.Owner() || Id.OwnerGone()) Enabled = false;
        if (!Enabled || Paused) return;
        Elapsed += time;
        // The overshoot is dropped: with an interval of 1, an update that reaches 1.3 fires once
        // and counting restarts at 0. Exactly 1 does not fire yet.
        if (Elapsed <= Interval) return;
        Elapsed = 0;
        // Settled before `Fire`, so that the callback can stop its own repeating timer, or start
        // its one-shot again as a new entry.
        Enabled = Repeat;
        Fire();
    }
};

// A deque, so that a callback can start timers while its own is being updated.
std::deque<Timer> timers;

Timer* FindEnabled(const CallbackId& id) {
    const auto found =
        std::ranges::find_if(timers, [&](const Timer& timer) { return timer.Enabled && timer.Id == id; });
    return found == timers.end() ? nullptr : &*found;
}

void Start(const CallbackId& id, std::function<void()> fire, float delay, bool repeat, bool keepElapsed) {
    Timer* timer = FindEnabled(id);
    if (!timer) timer = &timers.emplace_back(Timer{id, std::move(fire)});
    timer->Arm(delay, repeat);
    if (!keepElapsed) timer->Elapsed = 0;
}

}  // namespace

void TimerManager::StartTimer(const TimerCallBack& callback, float delay, bool repeat, bool reset) {
    if (callback) Start(callback.Id(), callback, delay, repeat, reset);
}

void TimerManager::StartTimerWith(const TimerCallBack1& callback, float delay, const Value& arg, bool repeat) {
    if (callback) Start(callback.Id(), std::bind_front(callback, arg), delay, repeat, false);
}

void TimerManager::ResetTimer(const TimerCallBack& callback, float delay, bool repeat) {
    Timer* timer = FindEnabled(callback.Id());
    if (timer && !timer->Pending) timer->Arm(delay, repeat);
}

void TimerManager::StartPauseTimer(const TimerCallBack& callback, bool state) {
    if (Timer* timer = FindEnabled(callback.Id())) timer->Paused = state;
}

void TimerManager::StopTimer(const CallbackId& callback) {
    if (Timer* timer = FindEnabled(callback)) timer->Enabled = false;
}

void TimerManager::StopAllOf(const void* owner) {
    for (Timer& timer : timers) {
        if (timer.Id.Owner() == owner) timer.Enabled = false;
    }
}

std::size_t TimerManager::Count() {
    return std::ranges::count_if(timers, [](const Timer& timer) { return timer.Enabled; });
}

void TimerManager::Update(float time) {
    std::erase_if(timers, [](const Timer& timer) { return !timer.Enabled; });
    for (Timer& timer : timers) timer.Pending = false;
    // Walked by index, because a callback that appends to the deque invalidates its iterators,
    // though not references to its elements. `active` leaves the new ones out.
    for (std::size_t i = 0, active = timers.size(); i < active; ++i) timers[i].Update(time);
}

}  // namespace tuvo

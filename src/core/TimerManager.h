#pragma once

#include "framework/Prelude.h"

namespace tuvo {

using TimerCallBack = Callback;
using TimerCallBack1 = Delegate<void(const Value&)>;

// One-shot and repeating delays in game time; they outlive scenes. A timer is known by its callback, which must have
// an owner (`{this, &Shop::Refresh}` or `{this, [=] { ... }}`): one without never fires. Starting a running timer
// re-arms it.
class TimerManager {
public:
    // With `reset`, a running timer keeps the time it has run.
    static void StartTimer(const TimerCallBack& callback, float delay, bool repeat = false, bool reset = false);
    // A running timer keeps the argument it was first started with.
    static void StartTimerWith(const TimerCallBack1& callback, float delay, const Value& arg, bool repeat = false);
    // Gives an active timer a new interval; the time it has run still counts.
    static void ResetTimer(const TimerCallBack& callback, float delay, bool repeat = false);
    static void StartPauseTimer(const TimerCallBack& callback, bool state);

    static void StopTimer(const CallbackId& callback);
    template <class Signature>
    static void StopTimer(const Delegate<Signature>& callback) {
        StopTimer(callback.Id());
    }
    template <class Owner>
    static void StopAllTimerByTarget(Owner* target) {
        StopAllOf(CallbackId(target, 0).Owner());
    }

    static void Update(float time);
    // Those running and those waiting to join them.
    static std::size_t Count();

private:
    static void StopAllOf(const void* owner);
};

}  // namespace tuvo

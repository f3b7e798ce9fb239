#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

// What a routine waits for. Every wait lasts until the next frame at least, bar EndOfFrame.
struct Wait {
    Wait();

    std::function<bool()> Over;
    bool AtEndOfFrame = false;
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float seconds);  // of game time
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

// Steps spread over frames, started with `Behaviour::StartRoutine`. Take parameters by value.
// A lambda written inside a `co_await` may capture only what needs no destructor (`this`, pointers, numbers): the
// compiler we build with destroys its other captures twice, so a captured `Ref` frees its target's lifetime early.
// Name such a condition in a local first.
//
//   Routine Lamp::Blink() {
//       co_await Seconds(0.5f);
//       co_await FadeOut();  // another routine, to its end
//   }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next);
        std::suspend_always await_transform(Routine&& next);
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait wait;
        int waitFrame = -1;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Runs on if its wait is over. True once the routine has finished.
    bool Advance(bool endOfFrame);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    std::coroutine_handle<promise_type> m_handle;
};

}  // namespace engine

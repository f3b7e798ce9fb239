#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {

// The routines and delayed calls of all behaviours. Stopping only marks an entry, since it may be the one running.
class Scheduler {
public:
    static Scheduler& Instance();

    // No name means all of the owner's.
    using Name = std::optional<std::string_view>;

    void Start(Behaviour& owner, std::string_view name, Routine routine);
    void Stop(const Behaviour& owner, Name name);
    void RunRoutines(bool endOfFrame);

    void Schedule(Behaviour& owner, std::string_view name, float delay, float interval, Callback call);
    bool IsPending(const Behaviour& owner, std::string_view name) const;
    void Cancel(const Behaviour& owner, Name name);
    void RunCalls();

    // Frees what has ended. Never from inside a routine or a call.
    void Sweep();

private:
    struct Entry {
        Ref<Behaviour> owner;  // null once stopped
        std::string name;

        bool Matches(const Behaviour& other, Name wanted) const {
            return owner == &other && (!wanted || name == *wanted);
        }
    };
    struct Running : Entry {
        Routine routine;
    };
    struct Pending : Entry {
        float remaining;
        float interval;
        int scheduledFrame;
        Callback call;
    };

    static void Advance(Running& running, bool endOfFrame);

    std::list<Running> m_routines;
    std::list<Pending> m_calls;
};

}  // namespace engine

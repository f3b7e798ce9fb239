/*
 * Moves TimerManager by hand and compares what rang with a text, in which a dot is an update and
 * what follows it was fired by that update. The manager is static and shared by the tests, so each
 * timer belongs to a Bell local to its test.
 */
#include "core/TimerManager.h"

#include <gmock/gmock.h>

namespace tuvo {
namespace {

struct Bell : Tracked {
    void Ring() { Rings += '!'; }
    void RingWith(const Value& sound) { Rings += sound.As<std::string>(); }
    // Builds a new Callback at each call, yet starting, pausing and stopping find the same timer,
    // so it is known by its owner and method.
    Callback Timer() { return {this, &Bell::Ring}; }
    // A dot for each update, followed by what rang in it.
    std::string Run(int updates, float step = 1) {
        for (int i = 0; i < updates; ++i) {
            Rings += '.';
            TimerManager::Update(step);
        }
        // Empties the record, so each Run returns its own updates alone.
        return std::exchange(Rings, "");
    }

    std::string Rings;
};

TEST(TimerManagerTest, FiresOnceItsTimeIsExceededAndDropsTheExcess) {
    Bell bell;
    TimerManager::StartTimer(bell.Timer(), 9);
    // Starting the same callback again replaces 9 by 2. The time must be exceeded, not just
    // reached: 2 does not fire, 3 does.
    TimerManager::StartTimer(bell.Timer(), 2);
    EXPECT_EQ(bell.Run(7), "...!....");
    TimerManager::StartTimer(bell.Timer(), 1, true);
    // 0.45, 0.9, 1.35 fires at the third update. Were the 0.35 too much carried over, the next
    // ring would come after two updates, not three.
    EXPECT_EQ(bell.Run(6, 0.45f), "...!...!");
    TimerManager::StopTimer({&bell, &Bell::Ring});
    EXPECT_EQ(bell.Run(3), "...");
}

TEST(TimerManagerTest, RestartingKeepsTheTimeRunOnlyWhenAsked) {
    for (bool keep : {true, false}) {
        Bell bell;
        TimerManager::StartTimer(bell.Timer(), 9);
        bell.Run(2);
        // With the 2 already run kept, 3, 4, 5 passes 4.5 at the third update after the pause;
        // from zero it takes five. The six paused updates add nothing.
        TimerManager::StartTimer(bell.Timer(), 4.5f, false, keep);
        TimerManager::StartPauseTimer(bell.Timer(), true);
        EXPECT_EQ(bell.Run(6), "......");
        TimerManager::StartPauseTimer(bell.Timer(), false);
        EXPECT_EQ(bell.Run(5), keep ? "...!.." : ".....!");
    }
}

TEST(TimerManagerTest, ARepeatingTimerStoppedFromItsOwnCallFiresNoMore) {
    Bell bell;
    // The lambda holds ring by reference, which is fine as it is called only after ring is
    // complete.
    const Callback ring = {&bell, [&] {
                               bell.Ring();
                               TimerManager::StopTimer(ring);
                           }};
    TimerManager::StartTimer(ring, 1, true);
    EXPECT_EQ(bell.Run(6, 0.6f), "..!....");
    // Stopped before it joins the running timers, it never fires.
    TimerManager::StartTimer(bell.Timer(), 0);
    TimerManager::StopTimer(bell.Timer());
    EXPECT_EQ(bell.Run(2), "..");
}

TEST(TimerManagerTest, KeepsItsFirstArgument) {
    Bell bell;
    TimerManager::StartTimerWith({&bell, &Bell::RingWith}, 5, "first");
    // The second start changes the time to 0 but not the argument, so the next update rings
    // "first".
    TimerManager::StartTimerWith({&bell, &Bell::RingWith}, 0, "second");
    EXPECT_EQ(bell.Run(2), ".first.");
}

TEST(TimerManagerTest, TimerStartedByACallbackWaitsForTheNextUpdate) {
    Bell bell;
    TimerManager::StartTimer({&bell, [&] { TimerManager::StartTimer(bell.Timer(), 0); }}, 0);
    EXPECT_EQ(bell.Run(3), "..!.");
}

TEST(TimerManagerTest, NeverFiresWithoutALiveOwner) {
    Bell bell, stopped;
    auto gone = std::make_unique<Bell>();
    const auto ring = [&] { bell.Ring(); };
    // This callback has no owner at all, and so it is never fired.
    TimerManager::StartTimer(ring, 0);
    TimerManager::StartTimer({gone.get(), ring}, 0);
    TimerManager::StartTimer({&stopped, ring}, 0);
    gone.reset();
    TimerManager::StopAllTimerByTarget(&stopped);
    EXPECT_EQ(bell.Run(2), "..");
}

}  // namespace
}  // namespace tuvo

/*
 * Drives a WorkerPool through posted jobs, blocking runs and a stop, using latches and joins
 * instead of sleeps so that the expected results hold however the threads interleave.
 */
#include "server/WorkerPool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <stdexcept>

namespace tuvo {
namespace {

// Jobs that wait for one another can only finish when each has a thread of its own.
TEST(WorkerPoolTest, GrowsToItsLimitAndNoFurther) {
    WorkerPool pool(4);
    std::latch allRunning(4);
    std::atomic<int> finished = 0;
    for (int i = 0; i < 4; ++i) {
        pool.Post([&] {
            allRunning.arrive_and_wait();
            ++finished;
        });
    }
    // Over the limit: this one waits for a free thread instead of starting a fifth.
    pool.Post([&] { ++finished; });
    // The count is read right after, so Stop has to return only once all five jobs have run.
    pool.Stop();
    EXPECT_EQ(finished, 5);
    EXPECT_EQ(pool.ThreadCount(), 4u);
}

TEST(WorkerPoolTest, OneThreadAnswersCallersOneAfterAnotherAndPassesBackWhatTheyThrow) {
    WorkerPool pool(1);
    // Plain ints need jobs that never overlap: two at once could lose updates or lift mostAtOnce
    // to 2.
    int running = 0;
    int mostAtOnce = 0;
    int total = 0;
    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i) {
        callers.emplace_back([&] {
            for (int j = 0; j < 200; ++j) {
                pool.Run([&] {
                    mostAtOnce = std::max(mostAtOnce, ++running);
                    ++total;
                    --running;
                });
            }
        });
    }
    for (std::thread& caller : callers) caller.join();
    // 8 callers times 200 runs; each Run must have finished its job before it returns.
    EXPECT_EQ(total, 1600);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(pool.ThreadCount(), 1u);
    EXPECT_THROW(pool.Run([] { throw std::invalid_argument("bad"); }), std::invalid_argument);
    // A job that threw must leave the pool's one thread able to serve the next caller.
    EXPECT_NO_THROW(pool.Run([] {}));
}

TEST(WorkerPoolTest, StopFinishesWhatWasQueuedAndRefusesTheRest) {
    WorkerPool pool(1);
    std::latch release(1);
    std::vector<int> order;
    // Holds the only thread, so the three numbered jobs queue up behind it.
    pool.Post([&] { release.wait(); });
    for (int i = 0; i < 3; ++i) pool.Post([&order, i] { order.push_back(i); });
    // Stop waits for the held job, so calling it on this thread would never reach the release
    // below.
    std::thread stopper([&] { pool.Stop(); });
    release.count_down();
    stopper.join();
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2));

    EXPECT_FALSE(pool.Post([&] { order.push_back(9); }));
    EXPECT_THROW(pool.Run([] {}), std::runtime_error);
    EXPECT_EQ(order.size(), 3u);
}

}  // namespace
}  // namespace tuvo

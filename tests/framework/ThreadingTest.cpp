/*
 * Checks how tasks are queued, delayed and handed between threads. The looper tests run on a
 * simulated clock and make one pass at a time, while the background test uses real threads and has
 * to wait for them.
 */
#include <gmock/gmock.h>

#include "framework/Errors.h"
#include "framework/threading/Looper.h"
#include "framework/threading/MainThread.h"
#include "framework/threading/SimpleWorker.h"
#include "framework/threading/ThreadExecutor.h"

namespace tuvo {
namespace {

class LooperTest : public testing::Test {
protected:
    void SetUp() override { Clock::Simulate(DateTime::From(2030, 1, 7)); }
    Callback Task(char name) {
        return [this, name] { Ran += name; };
    }
    std::string Pass() {
        Ran.clear();
        Looper::ThreadInstance()->LoopOnce();
        return Ran;
    }

    MainThread Tasks;
    std::string Ran;
};

TEST_F(LooperTest, DueTasksRunInQueueOrder) {
    const Callback dropped = Task('x');
    Tasks.PostDelayed(Task('a'), 1);
    Tasks.Post([&] { Tasks.Post(Task('n')); });
    Tasks.Post(dropped);
    Tasks.Post(Task('b'));
    Tasks.Post(dropped);
    Tasks.PostAtFrontQueue(Task('f'));
    Tasks.PostDelayed(Task('z'), 5);
    EXPECT_EQ(Tasks.RemoveAllSchedules(dropped), 2);

    // After 2 seconds the task due at 1 is ready and the one due at 5 is not. The front task goes
    // first, then a and b in the order of posting. The task n is posted during that pass and so
    // waits for the next, and z follows after 3 more seconds.
    Clock::Skip(TimeSpan::FromSeconds(2));
    EXPECT_EQ(Pass(), "fab");
    EXPECT_EQ(Pass(), "n");
    Clock::Skip(TimeSpan::FromSeconds(3));
    EXPECT_EQ(Pass(), "z");
}

TEST_F(LooperTest, FailedPassLosesNoOtherTask) {
    // A pass inside a pass is refused. The failing task is used up, but a stays queued for the
    // next pass.
    Tasks.Post([] { Looper::ThreadInstance()->LoopOnce(); });
    Tasks.Post(Task('a'));
    EXPECT_THROW(Pass(), InvalidOperationError);
    EXPECT_EQ(Pass(), "a");
}

TEST_F(LooperTest, OtherThreadsHandTheirWorkToTheMainThread) {
    Tasks.RunOnMainThread(Task('m'));
    GameThread worker([&] {
        EXPECT_THROW(Executor(), InvalidOperationError);
        Tasks.RunOnMainThread(Task('w'));
    });
    worker.Start();
    EXPECT_THROW(worker.Join(TimeSpan::FromDays(30)), ArgumentOutOfRangeError);
    worker.Join();
    // On the main thread the task ran at once, while the worker's waits for a pass.
    EXPECT_EQ(Ran, "m");
    EXPECT_EQ(Pass(), "w");
}

TEST(BackgroundTest, WorkRunsOnAnotherThreadUntilATaskThrows) {
    const auto pooled = std::make_shared<std::promise<int>>();
    SimpleWorker::RunAsync([pooled] { pooled->set_value(GameThread::CurrentThreadId()); });
    EXPECT_NE(pooled->get_future().get(), GameThread::CurrentThreadId());

    std::atomic<int> ranOn = 0;
    ThreadExecutor executor("worker");
    EXPECT_THROW(executor.SetSleepMillis(-1), ArgumentError);
    executor.Post([&] { ranOn = GameThread::CurrentThreadId(); });
    executor.Post([] { throw std::runtime_error("broken"); });
    // The limit of 10,000 short sleeps keeps a stuck executor from hanging the test.
    for (int waited = 0; !executor.IsQuit() && waited < 10'000; ++waited) GameThread::Sleep(1);
    ASSERT_TRUE(executor.IsQuit());
    EXPECT_THAT(ranOn.load(), testing::Not(testing::AnyOf(0, GameThread::CurrentThreadId())));

    const Callback late = [] {};
    executor.Post(late);
    // An executor that has quit keeps no new tasks, so there is nothing to remove.
    EXPECT_EQ(executor.RemoveAllSchedules(late), 0);
}

}  // namespace
}  // namespace tuvo

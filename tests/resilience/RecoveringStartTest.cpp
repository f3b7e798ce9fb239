#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/core/Files.h"
#include "resilience/SavedGame.h"

namespace tuvo {
namespace {

using Clock = std::chrono::steady_clock;
using driver::GameProcess;

constexpr const char* CoinsKey = "UserManager.UserCoin";

// A game whose store cannot be read, beside the copy made at its last good start.
SavedGame Damaged(const SavedGame& played) {
    SavedGame game = played;
    engine::Files::Write(game.File("store.db"), std::string(3000, 'x'));
    return game;
}

// How long a start takes until the damaged store has given way to the copy.
Clock::duration Rehearse(const SavedGame& played) {
    const SavedGame game = Damaged(played);
    const auto start = Clock::now();
    GameProcess process(game.Options);
    while (!std::filesystem::exists(game.File("store.db.damaged-1")) ||
           std::filesystem::exists(game.File("store.db.ready"))) {
        if (Clock::now() - start > std::chrono::seconds(10)) throw driver::Failure("the store was not restored");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto time = Clock::now() - start;
    process.Run({"rehearsal", "wait 0.1"});
    process.Quit();
    return time;
}

void KillAfter(const SavedGame& game, Clock::duration delay) {
    GameProcess process(game.Options);
    const std::jthread killer([id = process.Id(), delay] {
        std::this_thread::sleep_for(delay);
        kill(id, SIGKILL);
    });
    while (true) process.Run({"while starting", "wait 0.1"});
}

// Whether a start got as far as showing the player the tip, and stored that, before it was killed: then the next
// start rightly says nothing more.
bool AlreadyTold(const SavedGame& game) {
    if (!std::filesystem::exists(game.File("store.db")) || std::filesystem::exists(game.File("store.db.ready")))
        return false;
    try {
        return !game.Values().contains("KeyValueStore.Untold");
    } catch (const std::exception&) {
        return false;  // still the damaged store
    }
}

// Two kills in a row, each at any moment of a start, from before the store is opened to after the copy is back:
// the next start still goes on from the copy and says so, once. For a long run: --gtest_repeat=15, 300 kills.
TEST(RecoveringStartTest, AKillAtAnyMomentLosesNoProgress) {
    SavedGame played;
    played.Play("include steps/new-game.play; set coins 5000; restart; give coins 7; restart");
    const std::string saved = played.Unwrapped(CoinsKey, "store.good.db");
    ASSERT_FALSE(saved.empty());
    const auto longest = Rehearse(played) * 3 / 2;

    std::random_device chance;
    for (int round = 0; round < 10; ++round) {
        const SavedGame game = Damaged(played);
        for (int kill = 0; kill < 2; ++kill) {
            const Clock::duration delay(chance() % longest.count());
            SCOPED_TRACE(Format("kill {} of round {}, {} µs into the start", kill + 1, round + 1,
                                std::chrono::duration_cast<std::chrono::microseconds>(delay).count()));
            EXPECT_THAT([&] { KillAfter(game, delay); },
                        testing::ThrowsMessage<driver::Failure>(testing::HasSubstr(strsignal(SIGKILL))));
        }
        if (AlreadyTold(game))
            EXPECT_NO_THROW(game.Play("wait 3; expect not text \"存档读不出来了\""));
        else
            EXPECT_NO_THROW(game.Play(
                "until text \"存档读不出来了\"; tap OkBtn; restart; wait 3; expect not text \"存档读不出来了\""));
        EXPECT_EQ(game.Coins(), saved);
    }
}

}  // namespace
}  // namespace tuvo

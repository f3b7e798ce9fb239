#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "resilience/SavedGame.h"

namespace tuvo {
namespace {

using driver::GameProcess;
using driver::ScriptLine;

// What shows in the store once each purchase of the spree is made, in their order.
const std::pair<const char*, const char*> Goods[] = {
    {"FoodShop.FoodShopEntity", "400301"},
    {"UserManager.UserBoughtAddOns", "9101002"},
    {"UserManager.UserBoughtAddOns", "9224402"},
    {"PastureLoaclData.Info", "<IsBuyBuilding>true"},
    {"LandDataInfo", "9317201"},
    {"FarmDataKey", "994001"},
};

std::vector<ScriptLine> Spree() {
    driver::Script script = driver::Script::FromText("include steps/shopping-spree.play");
    std::vector<ScriptLine> lines;
    while (const auto line = script.Next()) lines.push_back(*line);
    return lines;
}

// A stage of an undisturbed spree: the line that leads to it, how long that took, and the coins then left.
struct Stage {
    std::size_t Line;
    std::chrono::nanoseconds Time;
    std::string Coins;
};

// The first stage is the game's start; each of the others is a purchase.
std::vector<Stage> Rehearse(SavedGame game) {
    std::vector<Stage> stages;
    GameProcess process(game.Options);
    const std::vector<ScriptLine> lines = Spree();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto start = std::chrono::steady_clock::now();
        process.Run(lines[line]);
        const auto time = std::chrono::steady_clock::now() - start;
        if (stages.empty() || game.Coins() != stages.back().Coins) stages.push_back({line, time, game.Coins()});
    }
    process.Quit();
    return stages;
}

void KillDuringSpree(const SavedGame& game, std::size_t line, std::chrono::nanoseconds delay) {
    GameProcess process(game.Options);
    const std::vector<ScriptLine> lines = Spree();
    for (std::size_t before = 0; before < line; ++before) process.Run(lines[before]);
    const std::jthread killer([id = process.Id(), delay] {
        std::this_thread::sleep_for(delay);
        kill(id, SIGKILL);
    });
    process.Run(lines[line]);
    while (true) process.Run({"after the purchase", "wait 0.1"});
}

// For a long run: --gtest_repeat=30.
TEST(SuddenDeathTest, APurchaseIsThereWholeOrNotAtAll) {
    SavedGame start;
    start.Play("include steps/new-game.play; set coins 5000");
    const std::vector<Stage> stages = Rehearse(start);
    ASSERT_EQ(stages.size(), std::size(Goods) + 1);

    std::random_device chance;
    for (const Stage& stage : stages) {
        const std::chrono::nanoseconds delay(chance() % stage.Time.count());
        SCOPED_TRACE(Format("killed {} ns into {}", delay.count(), Spree()[stage.Line].Text));
        const SavedGame game = start;
        EXPECT_THAT([&] { KillDuringSpree(game, stage.Line, delay); },
                    testing::ThrowsMessage<driver::Failure>(testing::HasSubstr(strsignal(SIGKILL))));

        game.Play("wait 1");
        const auto bought = std::ranges::count_if(Goods, [&](const auto& goods) {
            return game.Unwrapped(goods.first).find(goods.second) != std::string::npos;
        });
        EXPECT_EQ(game.Coins(), stages[bought].Coins) << "with " << bought << " goods";
    }
}

}  // namespace
}  // namespace tuvo

#include <gmock/gmock.h>

#include <sqlite3.h>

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

// What the undisturbed newer spree leaves on the disk after each line, beside the time that line took.
struct Moment {
    std::size_t Line;
    std::chrono::nanoseconds Time;
    std::vector<std::string> Held;
};

// Stored things that show that a purchase of the newer spree was made, whatever else their values hold.
const std::pair<const char*, const char*> NewerGoods[] = {
    {"MiniGameManager.Info", "<ID>1</ID><PropNum>0</PropNum>"},
    {"MiniGameManager.Info", "<ID>3</ID><PropNum>0</PropNum>"},
    {"MiniGameManager.Info", "<ID>6</ID><PropNum>0</PropNum>"},
    {"Paint.lock", "0"},
    {"Farm.FarmGameEntity", "<IsForceActive>true</IsForceActive>"},
    {"ArPhotograph", "<IsBuy>true</IsBuy>"},
};

// A number that the server's database gives for all its players; -1 when it cannot be read.
int ServerFigure(const SavedGame& game, const char* sql) {
    sqlite3* db = nullptr;
    int figure = -1;
    if (sqlite3_open_v2(game.File("server.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW) {
            figure = sqlite3_column_int(query, 0);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return figure;
}

int ServerGifts(const SavedGame& game) { return ServerFigure(game, "SELECT total(count) FROM gifts"); }

// A stored value as text, unwrapped; empty when there is none.
std::string StoredText(const KeyValueStore::Values& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) return {};
    return std::visit(
        [](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                return EncryptUtils::TryBase64Decrypt(value).value_or(value);
            else
                return std::to_string(value);
        },
        found->second);
}

// The balances, each purchase, the outings' photos and rewards that the server keeps, and the eggs: held, free or
// bought, or given to the host, where the server counts them.
// A gift whose answer a kill cut off goes back to the stock at the next start, as one whose answer never came does
// when the player leaves, so that egg may be both held and given then: it costs the player nothing.
std::vector<std::string> Held(const SavedGame& game) {
    const KeyValueStore::Values values = game.Values();
    const auto text = [&](const std::string& key) { return StoredText(values, key); };
    const auto number = [&](const std::string& key) { return std::atoi(text(key).c_str()); };
    const int eggs = number("VisitController.FreeEggKey") + number("UserManager.UserEgg") + ServerGifts(game);
    // Coins that a round or a flight still owes are the player's: the next start pays them.
    const int coins = std::stoi(game.Coins()) + number("MiniGameManager.RoundCoins") + number("Farm.CoinsInFlight");
    std::vector<std::string> held = {"coins " + std::to_string(coins),
                                     "diamonds " + game.Unwrapped("UserManager.UserDiamond")};
    for (const auto& [key, sign] : NewerGoods)
        held.push_back(key + std::string(text(key).find(sign) != std::string::npos ? " bought" : " not bought"));
    held.push_back(Format("{} photos, reward {}", ServerFigure(game, "SELECT count(*) FROM photos"),
                          ServerFigure(game, "SELECT total(reward) FROM travel")));
    held.push_back(std::to_string(eggs));  // last, held or given
    return held;
}

// Whether what a start after a kill holds is what the spree held at one of its moments, but for one egg in flight.
bool HeldAtSomeMoment(const std::set<std::vector<std::string>>& seen, std::vector<std::string> held) {
    const int eggs = std::stoi(held.back());
    for (const int inFlight : {0, 1}) {
        held.back() = std::to_string(eggs - inFlight);
        if (seen.contains(held)) return true;
    }
    return false;
}

std::vector<ScriptLine> NewerSpree() {
    driver::Script script = driver::Script::FromText("include steps/newer-spree.play");
    std::vector<ScriptLine> lines;
    while (const auto line = script.Next()) lines.push_back(*line);
    return lines;
}

// The lines that change what is held, or where the eggs are, each with the moment after it.
std::vector<Moment> RehearseNewer(SavedGame game) {
    const auto trace = [&] {
        std::vector<std::string> held = Held(game);
        held.push_back(StoredText(game.Values(), "VisitController.FreeEggKey") + " free eggs, " +
                       std::to_string(ServerGifts(game)) + " gifts on the server");
        return held;
    };
    std::vector<Moment> moments;
    GameProcess process(game.Options);
    const std::vector<ScriptLine> lines = NewerSpree();
    std::vector<std::string> before = trace();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto start = std::chrono::steady_clock::now();
        process.Run(lines[line]);
        const auto time = std::chrono::steady_clock::now() - start;
        std::vector<std::string> after = trace();
        if (after != before) moments.push_back({line, time, Held(game)});
        before = std::move(after);
    }
    process.Quit();
    return moments;
}

// Kills in the middle of the mini-games' props and revives, the picture book's pages, an online field, a photo
// friend, a paid egg, an outing and its reward: the next start holds what the undisturbed spree held at one of its
// moments, so each purchase is there whole or not at all. For the long run of 200 kills: --gtest_filter=*Newer*
// --gtest_repeat=10.
TEST(SuddenDeathTest, ANewerPurchaseIsThereWholeOrNotAtAll) {
    SavedGame start;
    start.Play("include steps/new-game.play; set coins 5000; set diamonds 2000; restart; wait 1");
    // and three revives, four eggs, five outings and their reward
    const std::size_t expected = std::size(NewerGoods) + 13;
    // On a loaded machine a reply can come only with the next line, which then holds two changes as one moment: the
    // spree is rehearsed again, up to three times, until it shows the moments it should.
    std::vector<Moment> moments;
    for (int rehearsal = 0; rehearsal < 3 && moments.size() < expected; ++rehearsal) moments = RehearseNewer(start);
    std::set<std::vector<std::string>> seen = {Held(start)};
    for (const Moment& moment : moments) seen.insert(moment.Held);
    ASSERT_GE(moments.size(), expected);

    std::random_device chance;
    const std::vector<ScriptLine> lines = NewerSpree();
    for (const Moment& moment : moments) {
        const std::chrono::nanoseconds delay(chance() % std::max<std::int64_t>(moment.Time.count(), 1));
        SCOPED_TRACE(Format("killed {} ns into {}", delay.count(), lines[moment.Line].Text));
        const SavedGame game = start;
        EXPECT_THAT(
            [&] {
                GameProcess process(game.Options);
                for (std::size_t before = 0; before < moment.Line; ++before) process.Run(lines[before]);
                const std::jthread killer([id = process.Id(), delay] {
                    std::this_thread::sleep_for(delay);
                    kill(id, SIGKILL);
                });
                process.Run(lines[moment.Line]);
                while (true) process.Run({"after the purchase", "wait 0.1"});
            },
            testing::ThrowsMessage<driver::Failure>(testing::HasSubstr(strsignal(SIGKILL))));

        EXPECT_NO_THROW(game.Play("wait 1; until state Terrace within 10"));
        const std::vector<std::string> held = Held(game);
        EXPECT_TRUE(HeldAtSomeMoment(seen, held)) << testing::PrintToString(held);
    }
}

}  // namespace
}  // namespace tuvo

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "resilience/SavedGame.h"

namespace tuvo {
namespace {

constexpr const char* CoinsKey = "UserManager.UserCoin";
constexpr const char* AddOnsKey = "UserManager.UserBoughtAddOns";
constexpr const char* Hat = "9101002";
// A store that cannot be read is told of as the game starts.
constexpr const char* Tour =
    "whenever text \"存档读不出来了\" then tap OkBtn; "
    "include steps/quiet-world.play; until touchable TerraceBtn; tap TerraceBtn; "
    "include steps/open-wardrobe.play; tap HeadWearBtn; tap CloseBtn; include steps/go-outdoors.play";

class DamagedSaveTest : public testing::Test {
protected:
    void SetUp() override {
        Rich.Play(
            "include steps/new-game.play; set coins 5000; restart; include steps/shopping-spree.play; restart; wait 1");
    }

    SavedGame Rich;
};

TEST_F(DamagedSaveTest, GarbageInOneValueLeavesTheRest) {
    const std::string garbage[] = {"\xff<&%s", EncryptUtils::Base64Encrypt("<Data><Id>"), "-99999999999999999999"};
    // Without one of these the game greets a newcomer, with windows that stand in the tour's way.
    const std::set<std::string> newcomerFlags = {"GZTime_Common", "GuideManager_Enable", "RoleSelectSatet.isselectkey"};
    std::size_t turn = 0;
    for (const auto& [key, value] : Rich.Values()) {
        SCOPED_TRACE(key);
        const SavedGame game = Rich;
        StoreFile(game.File("store.db"), StoreFile::Access::ReadWrite)
            .Write({key}, {{key, garbage[turn++ % std::size(garbage)]}});
        EXPECT_NO_THROW(game.Play(newcomerFlags.contains(key) ? "wait 1" : Tour));
        EXPECT_TRUE(key == CoinsKey || game.Coins() == Rich.Coins()) << game.Coins();
        EXPECT_TRUE(key == AddOnsKey || game.Unwrapped(AddOnsKey).find(Hat) != std::string::npos);
    }
}

TEST_F(DamagedSaveTest, AFileCutShortOrZeroedCostsNothingFromBeforeTheLastStart) {
    for (const char* file : {"store.db", "store.good.db", "server.db"}) {
        const std::string whole = Files::Read(Rich.File(file)).value();
        const std::string half = whole.substr(0, whole.size() / 2);
        const std::map<std::string, std::string> damages = {
            {"emptied", ""},
            {"cut short", half},
            {"zeroed", std::string(whole.size(), 0)},
            {"half zeroed", half + std::string(whole.size() - half.size(), 0)},
        };
        for (const auto& [name, damaged] : damages) {
            SCOPED_TRACE(file + (" " + name));
            const SavedGame game = Rich;
            Files::Write(game.File(file), damaged);
            EXPECT_NO_THROW(game.Play(Tour));
            EXPECT_EQ(game.Coins(), Rich.Coins());
            EXPECT_THAT(game.Unwrapped(AddOnsKey), testing::HasSubstr(Hat));
        }
    }
}

}  // namespace
}  // namespace tuvo

/*
 * Plays a game until it has a well-filled save, damages a copy of that save, then plays the copy
 * through a scripted tour and compares coins and stored values with the undamaged one. Two tests
 * share a fixture whose save comes from shopping; the last makes its own save by playing the newer
 * features. Damage is either garbage written under a single key of the store or a whole database
 * file cut or overwritten with zeros. The scripts must leave the coin total as they found it,
 * since it is compared after they have run.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "resilience/SavedGame.h"

namespace tuvo {
namespace {

constexpr const char* CoinsKey = "UserManager.UserCoin";
constexpr const char* AddOnsKey = "UserManager.UserBoughtAddOns";
// Looked for as a plain substring of the unwrapped add-ons value, so the spree in SetUp has to
// leave this id there.
constexpr const char* Hat = "9101002";
// A store that cannot be read is told of as the game starts.
constexpr const char* Tour =
    "whenever text \"存档读不出来了\" then tap OkBtn; "
    "include steps/quiet-world.play; until touchable TerraceBtn; tap TerraceBtn; "
    "include steps/open-wardrobe.play; tap HeadWearBtn; tap CloseBtn; include steps/go-outdoors.play";

class DamagedSaveTest : public testing::Test {
protected:
    // Runs anew before each test of the fixture, so no test sees what another did to the save. The
    // last restart comes after the spree, so that the purchases date from before the latest start,
    // which is all that the test of damaged files promises to keep.
    void SetUp() override {
        Rich.Play(
            "include steps/new-game.play; set coins 5000; restart; include steps/shopping-spree.play; restart; wait 1");
    }

    // The reference for comparisons. Tests damage and play copies of it, never this one, or later
    // rounds would start from a spoilt save.
    SavedGame Rich;
};

// Values that the spree does not write but longer play, a video, a payment or a promotion does.
constexpr const char* WrittenLater[] = {
    "GZDay_Common",
    "GZDay_Bedroom",
    "20300107",
    "AppSession.SessionId",
    "LevelUpHelper.LastLevel",
    "MainGameLogic.BedroomLightOn",
    "MainGameLogic.Sleeping",
    "PetManager.dogkey",
    "UserManager.Age",
    "UserManager.UserCanClickVisit",
    "UserManager.UserName",
    "UserManager.UserHead",
    "UserManager.UserNewlyUnlockedAddOns",
    "UserManager.DoubleCoin",
    "AdsManager.ChangeTimeKey",
    "AdsManager.TopHeadTimeKey",
    "AdsManager.TopHeadNumKey",
    "AdsManager.TimeKey.xianhuajidan",
    "AdsManager.NumKey.xianhuajidan",
    "AdsManager.iosAdsData",
    "AdsManager.ioscomkey",
    "WechatAdsManager.AdsState",
    "FmDownloadBtnClicked",
    "ShareManager.CurrentShareDay",
    "GiftManager.DayReward",
    "GiftManager.GiftBuy",
    "GiftManager.OnceAllRoleKey",
    "GiftManger.MonthGetKey",
    "GiftManger.MonthJidiBuyKey",
    "GiftManger.MonthJidiGetKey",
    "GiftManger.PetJidiBuyKey",
    "GiftManger.PetJidiGetKey",
    "KateBoxManager.AdsRewardCoolKey",
    "KateBoxManager.AdsRewardDayKey",
    "KateBoxManager.AdsRewardTimeKey",
    "KateBoxManager.DayReward",
    "KateBoxManager.MoonNum",
    "Payments.DogDue",
    "Payments.Outfit",
    "PetOnceLockManager.UnlockAllKey",
    "KeyValueStore.Untold",
};

TEST_F(DamagedSaveTest, GarbageInOneValueLeavesTheRest) {
    // Three ways to be unreadable: a byte that no UTF-8 text may contain, followed by stray markup
    // and a format specifier; properly encoded markup whose elements are never closed; and a
    // number too large for 64 bits.
    const std::string garbage[] = {"\xff<&%s", EncryptUtils::Base64Encrypt("<Data><Id>"), "-99999999999999999999"};
    // Without one of these the game greets a newcomer, with windows that stand in the tour's way.
    const std::set<std::string> newcomerFlags = {"GZTime_Common", "GuideManager_Enable", "RoleSelectSatet.isselectkey"};
    std::set<std::string> keys(std::begin(WrittenLater), std::end(WrittenLater));
    // Whatever the spree stored is tried too, so WrittenLater need only name the values it leaves
    // out. The set drops keys found in both.
    for (const auto& [key, value] : Rich.Values()) keys.insert(key);
    std::size_t turn = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const SavedGame game = Rich;
        // Each key gets one kind of garbage, taken in turn over the sorted keys: the first, fourth
        // and seventh get the first kind. A new key therefore shifts the kind that the keys sorted
        // after it receive.
        StoreFile(game.File("store.db"), StoreFile::Access::ReadWrite)
            .Write({key}, {{key, garbage[turn++ % std::size(garbage)]}});
        EXPECT_NO_THROW(game.Play(newcomerFlags.contains(key) ? "wait 1" : Tour));
        // The damaged value itself may be lost, so the coins are not compared when their own key
        // was hit, nor is the hat sought when the add-ons were.
        EXPECT_TRUE(key == CoinsKey || game.Coins() == Rich.Coins()) << game.Coins();
        EXPECT_TRUE(key == AddOnsKey || game.Unwrapped(AddOnsKey).find(Hat) != std::string::npos);
    }
}

TEST_F(DamagedSaveTest, AFileCutShortOrZeroedCostsNothingFromBeforeTheLastStart) {
    for (const char* file : {"store.db", "store.good.db", "server.db"}) {
        const std::string whole = Files::Read(Rich.File(file)).value();
        const std::string half = whole.substr(0, whole.size() / 2);
        // Sizes matter here: both zeroed forms keep the file's length. Of 101 bytes, "cut short"
        // keeps 50, while "half zeroed" keeps the same 50 and adds 51 zeros. With three files that
        // makes twelve rounds.
        const std::map<std::string, std::string> damages = {
            {"emptied", ""},
            {"cut short", half},
            {"zeroed", std::string(whole.size(), 0)},
            {"half zeroed", half + std::string(whole.size() - half.size(), 0)},
        };
        for (const auto& [name, damaged] : damages) {
            // The inner parentheses make a std::string first; without them two character pointers
            // would be added, which does not compile.
            SCOPED_TRACE(file + (" " + name));
            const SavedGame game = Rich;
            Files::Write(game.File(file), damaged);
            EXPECT_NO_THROW(game.Play(Tour));
            EXPECT_EQ(game.Coins(), Rich.Coins());
            EXPECT_THAT(game.Unwrapped(AddOnsKey), testing::HasSubstr(Hat));
        }
    }
}

// Through each of the newer features and home again. A value that lost its guide's flag shows the guide once more.
constexpr const char* NewerTour =
    "whenever touchable GuideCollider then tap GuideCollider; "
    "tap MiniGameBtn; until window 3009; tap MoleBtn; until visible GameStartWin; tap GameStartWin/CloseBtn; "
    "until state Terrace; "
    "tap ShowBtnContainer; until touchable MsgBtn; tap MsgBtn; until window 3103 within 5; tap MailWindow/CloseBtn; "
    "until not window 3103; tap Shrink; wait 0.6; "
    "tap VisitBtnRef; until state VisitTerraceState within 10; until not window StateLoadWindow; tap ReturnBtn; "
    "until state TerraceState within 10; "
    "tap PaintBtnRef; until window 3912; tap MainPage/Button; until state Terrace; "
    "tap ARBtn; until window 3104; tap RoleBtn; until visible ChangeRoleWin; tap RoleCloseBtn; tap CloseBtn; "
    "until state Terrace; "
    "tap FarmGameBtnRef; until window 3004 within 5; wait 1; tap CloseBtn; until state Terrace within 5";

// The values of the mini-games, friends, visits, mail, the picture book, the photos and the online farm, each
// replaced by garbage in turn; the other values of that list, the coins and the clothes stay as they were.
TEST(DamagedNewerSaveTest, GarbageInOneValueLeavesTheRest) {
    SavedGame played;
    played.Play("include steps/new-features.play; restart; wait 1");
    // What each of them holds after that play, where it says so.
    const std::map<std::string, std::string> kept = {
        {"MiniGameManager.Info", "<TopScore>100</TopScore>"},
        {"MailManager.MailKey", "<IsRead>true</IsRead>"},
        {"ArPhotograph", "<IsBuy>true</IsBuy>"},
        {"Farm.FarmGameEntity", "<CropId>994001</CropId>"},
        {"FriendMsgController.msglist", "<type>F_FOLLOW</type>"},
    };
    // Checked before any damage: if the play had not left these texts, the checks in the loop
    // would fail for a reason that has nothing to do with garbage.
    for (const auto& [key, text] : kept) ASSERT_THAT(played.Unwrapped(key), testing::HasSubstr(text)) << key;
    const char* keys[] = {
        "MiniGameManager.Info",
        "FriendMsgController.msglist",
        "MailManager.MailKey",
        "MailService.Info",
        "UserService.BackupOffered",
        "UserService.Beginning",
        "VisitController.FreeEggKey",
        "VisitController.FreeFlowerKey",
        "VisitService.SendEggs",
        "VisitService.SendFlowers",
        "VisitService.UnansweredGifts",
        "PetService.UnansweredSteals",
        "FarmService.UnansweredOperations",
        "UserManager.UserEgg",
        "UserManager.UserFlower",
        "Paint.lock",
        "Paint.LockFree",
        "Paint.lock.500400",
        "ArPhotograph",
        "ARPhotoGuide",
        "Travel.AddEnergyKey",
        "TravelService.ClaimedReward",
        "TravelService.ClaimAsk",
        "photoPageOrder",
        "PhotoCompose",
        "Farm.FarmGameEntity",
        "FarmMessage.MessageEntity",
        "FarmMessage.taken",
        "Farm.CoinsInFlight",
        "MiniGameManager.RoundCoins",
        "SignControl.Unanswered",
        "MailManager.TakenKey",
        "FriendMsgController.taken",
        "ExchangeService.Unanswered",
        "ExchangeService.Redeemed",
    };
    const std::string garbage[] = {"\xff<&%s", EncryptUtils::Base64Encrypt("<Data><Id>"), "-99999999999999999999"};
    std::size_t turn = 0;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        const SavedGame game = played;
        // Here the kinds follow the order of the list: "MiniGameManager.Info" gets the raw bytes,
        // "FriendMsgController.msglist" the unclosed markup, "MailManager.MailKey" the huge
        // number, and "MailService.Info" the raw bytes again.
        StoreFile(game.File("store.db"), StoreFile::Access::ReadWrite)
            .Write({key}, {{key, garbage[turn++ % std::size(garbage)]}});
        EXPECT_NO_THROW(game.Play(NewerTour));
        // The coins' own key is not in the list, so unlike in the fixture's test no round is
        // excused.
        EXPECT_EQ(game.Coins(), played.Coins());
        for (const auto& [other, text] : kept) {
            // Only the value just overwritten may lose its text. For a key outside the kept map,
            // such as "Paint.lock", all five are checked.
            if (other != key) {
                EXPECT_THAT(game.Unwrapped(other), testing::HasSubstr(text)) << other;
            }
        }
    }
}

}  // namespace
}  // namespace tuvo

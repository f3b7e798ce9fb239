/*
 * Plays whole rounds of the mole game through its buttons and checks what the payout panel shows
 * and pays. Coins and score are written into the shared data manager once the round has ended, so
 * the expected sums don't depend on how the moles were hit. Each test runs its rounds in one
 * session, so balance, privilege and rank carry over from one round to the next.
 */
#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/common/CommonSmallGameUIWindow.h"
#include "support/GameFixture.h"

namespace tuvo {

class CommonSmallGameUIWindowTest : public GameFixture {
protected:
    // A round of whack-a-mole that ends with these coins (and this score, when given) on the payout panel.
    void PlayRoundWith(int coins, const std::string& start, std::optional<int> score = {}) {
        // `start` is the tap that gets a round going: StartBtn on the first, AgainBtn on the
        // payout panel for later ones.
        Play(start + "; until visible Wink_Mole; tap Diglett4; until visible GameOverWin within 120");
        // Must come after the game-over panel shows and before CloseBtn opens the payout, or play
        // could still change the number.
        CommonSmallGameUIDataManager::Instance().GoldNumber = coins;
        if (score) CommonSmallGameUIDataManager::Instance().ScoreNumber = *score;
        Play("tap GameOverWin/CloseBtn; until visible ClearingWin");
    }
    // Has to find hidden parts too: Shown dereferences the result even where a test expects the
    // part to be off.
    static Ref<SceneObject> Part(const char* name) {
        return Scenes::FindFirst<CommonSmallGameUIWindow>()->Object().FindDescendant(name);
    }
    static bool Shown(const char* name) { return Part(name)->ActiveInScene(); }
};

TEST_F(CommonSmallGameUIWindowTest, TheDoubleCoinPrivilegeIsBoughtOnThePayoutAndDoublesThisRoundAndTheNext) {
    NewGame();
    UserManager& user = *Main::Instance->UserManager;
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; until visible GameStartWin");
    PlayRoundWith(7, "tap StartBtn");
    EXPECT_EQ(user.GetCoin(), 1007);
    EXPECT_TRUE(Shown("Clear_BtnDoubleGold"));
    EXPECT_FALSE(Shown("Clear_DoubleGoldNumber"));
    Play("expect text \"30元开通至尊金币翻倍\"");

    // A refused payment changes nothing, and the offer stays.
    Play("tap \"双倍\"; until touchable SheetCancel; tap SheetCancel; wait 0.5");
    EXPECT_EQ(user.GetCoin(), 1007);
    EXPECT_FALSE(user.IsDoubleCoin());
    EXPECT_TRUE(Shown("Clear_BtnDoubleGold"));

    Play("tap \"双倍\"; until text \"至尊金币翻倍 30元\"; include steps/pay.play; wait 0.5");
    EXPECT_TRUE(user.IsDoubleCoin());
    EXPECT_EQ(user.GetCoin(), 1014) << "this round's coins come a second time";
    EXPECT_FALSE(Shown("Clear_BtnDoubleGold"));
    EXPECT_TRUE(Shown("Clear_DoubleGoldNumber"));
    // The label holds only the extra coins, 7, not the doubled total of 14.
    EXPECT_EQ(Part("Clear_DoubleGoldNumber")->Get<Label>()->Text(), "7");
    Play("expect not window 3804");

    PlayRoundWith(5, "tap AgainBtn");
    // With the privilege owned, 5 coins pay 10 without another purchase: 1014 + 10.
    EXPECT_EQ(user.GetCoin(), 1024);
    EXPECT_FALSE(Shown("Clear_BtnDoubleGold"));
}

TEST_F(CommonSmallGameUIWindowTest, ThePayoutShowsTheRankLinesOnlyAfterAClimbAndTheBadgeAloneForTheFirst) {
    NewGame();
    MiniGameManager& records = *Main::Instance->MiniGameManager;
    const int mole = static_cast<int>(MiniGameManager::Game::Mole);
    records.SaveTopRank(mole, 300);
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; until visible GameStartWin");
    PlayRoundWith(0, "tap StartBtn");
    EXPECT_TRUE(Shown("Top"));
    EXPECT_TRUE(Shown("Bottom"));
    EXPECT_FALSE(Shown("FirstRank"));
    // A smaller rank is better, so a climb from 300 to 250 would read 50. The payout has already
    // stored the new rank here.
    const int climbed = 300 - records.GetTopRank(mole);
    EXPECT_EQ(Part("Clear_RankInfo01")->Get<Label>()->Text(), std::to_string(climbed));

    // The same score again beats nothing: no line at all.
    PlayRoundWith(0, "tap AgainBtn");
    EXPECT_FALSE(Shown("Top"));
    EXPECT_FALSE(Shown("Bottom"));
    EXPECT_FALSE(Shown("FirstRank"));

    // Already first: the badge, and no place beside it.
    records.SaveTopRank(mole, 1);
    PlayRoundWith(0, "tap AgainBtn", 500);
    EXPECT_TRUE(Shown("FirstRank"));
    EXPECT_FALSE(Shown("Top"));
    EXPECT_FALSE(Shown("Bottom"));
    EXPECT_EQ(records.GetTopRank(mole), 1);
}

}  // namespace tuvo

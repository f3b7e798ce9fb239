/*
 * Plays the mole game through scripted taps and waits, then checks lives, coins, diamonds and
 * panels against what the script did. StartGame brings a test past the guided mole and finds the
 * window that Hole reads, so Game has to be set before a hole is asked for. Tests that need a sure
 * outcome skip the random spawns: they empty the holes, write a state into one and start its
 * animation. The lives sit in a manager shared with the game, and a fired event makes the panels
 * look at them.
 */
#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/common/MiniGameManager.h"
#include "minigames/mole/PlayDiglett.h"
#include "support/GameFixture.h"

namespace tuvo {

class MoleTest : public GameFixture {
protected:
    // Past the guided mole, in a running game.
    void StartGame() {
        // The guided mole stays up until it is hit, so the tap on Diglett4 is what lets the game
        // run. Its 100 points are on the board when a test begins.
        NewGame();
        Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; tap StartBtn");
        Play("until visible Wink_Mole; tap Diglett4; expect text \"100\"");
        Game = Scenes::FindFirst<PlayDiglettWindow>();
    }
    void LoseAllLives() {
        // The count is written before the event, since the listeners act on the value they find.
        PlayDiglettManager::Instance().LifeGame = 0;
        Fire(EventId::Message_UpdateUI_PlayDiglett);
    }
    static void Fire(int event) { Main::Instance->EventBus->FireEvent(event); }
    Ref<PlayDiglettItem> Hole(int index) const { return Game->DiglettItems.at(static_cast<std::size_t>(index)); }

    Ref<PlayDiglettWindow> Game;
};

// A heart that breaks goes out a moment later; a new game begun in that moment shows all five hearts all the same.
TEST_F(MoleTest, AGameBegunAsAHeartBreaksShowsAllFiveHearts) {
    StartGame();
    for (const char* again : {"tap PauseBtn; tap RestartBtn", "tap PauseBtn; wait 1; tap RestartBtn"}) {
        PlayDiglettManager::Instance().LifeGame = 4;
        Fire(EventId::Message_UpdateUI_PlayDiglett);
        Play(again);
        // Gives a hiding left over from the old game time to strike before the hearts are checked.
        Play("wait 1");
        EXPECT_EQ(PlayDiglettManager::Instance().LifeGame, 5);
        for (const Ref<engine::Sprite>& heart : Game->LifeSprites) EXPECT_TRUE(heart->Object().ActiveSelf()) << again;
        // Gets past the new game's guided mole, so that the second pass starts from a running game
        // too.
        Play("until visible Wink_Mole; tap Diglett4; wait 0.5");
    }
}

TEST_F(MoleTest, OnlyMolesThatGetAwayCostALife) {
    StartGame();
    Play("wait 0.1");
    for (const auto& [who, lost] :
         {std::pair{DiglettType::Dorvemi, 0}, {DiglettType::Diglett, 1}, {DiglettType::GoldDiglett, 1}}) {
        // Whatever was up before this row must not escape during it and cost a life of its own.
        for (int i = 0; i < 9; ++i) Hole(i)->ForceReset();
        const int lives = PlayDiglettManager::Instance().LifeGame;
        Hole(0)->State = who;
        Hole(0)->PlayAnimationOfEffect();
        // Up for a second, then down again: under two seconds in all.
        Play("wait 1.9");
        EXPECT_TRUE(Hole(0)->IsEmpty());
        // A lower bound, so lives lost at other holes in the meantime do not fail the row. With 5
        // lives before and 4 after, 5 - 4 = 1 meets the row of a plain mole.
        EXPECT_GE(lives - PlayDiglettManager::Instance().LifeGame, lost) << static_cast<int>(who);
    }
}

TEST_F(MoleTest, HittingDorvemiCostsALifeAndTwoHundredPoints) {
    StartGame();
    for (int i = 0; i < 9; ++i) Hole(i)->ForceReset();
    Hole(0)->State = DiglettType::Dorvemi;
    Hole(0)->PlayAnimationOfEffect();
    Play("wait 0.3; tap Diglett0");
    // The guided mole brought 100 points, so taking 200 would give -100; the score stops at 0.
    EXPECT_EQ(CommonSmallGameUIDataManager::Instance().ScoreNumber, 0);
    EXPECT_EQ(PlayDiglettManager::Instance().LifeGame, 4);
}

TEST_F(MoleTest, ARunThatGoesOnAfterARevivePaysNothingLater) {
    StartGame();
    LoseAllLives();
    Play("until visible GameOverWin");
    // A coin landing during game over refreshes the panel again.
    Fire(EventId::Message_UpdateUI_SmallGame);
    // The revive costs 10 of the 100 diamonds. Six seconds outlast the countdown of the offer, so
    // one that was left running, or begun again by the extra refresh, would bring up a panel that
    // the next line forbids.
    Play("tap ReviveBtn; expect diamonds = 90; wait 6");
    Play("expect visible GameWindowUIWin; expect not visible ClearingWin; expect not visible GameOverWin");
}

TEST_F(MoleTest, AReviveWithoutTheDiamondsOpensTheShopAndStopsTheCountdown) {
    StartGame();
    LoseAllLives();
    // 5 diamonds are fewer than the 10 a revive costs, so the press leads to the shop and takes
    // nothing.
    Play("until visible GameOverWin; set diamonds 5; tap ReviveBtn; until window 3002");
    EXPECT_TRUE(CommonSmallGameUIDataManager::Instance().IsGameOver);
    // Nothing runs out behind the shop, nor after it.
    Play("wait 6; tap GoldShopWindow/CloseBtn; until not window 3002; wait 6");
    Play("expect visible GameOverWin; expect not visible CountdownParent; expect not visible ClearingWin");
    Play("expect diamonds = 5; expect coins = 1000");
}

TEST_F(MoleTest, ClosingTheGameOverPanelPaysTheCoinsTwiceWithTheDoubleCoinPrivilege) {
    StartGame();
    Main::Instance->UserManager->SetDoubleCoin(true);
    LoseAllLives();
    // The payout reads this number when the panel closes: 1000 + 2 * 3 = 1006.
    CommonSmallGameUIDataManager::Instance().GoldNumber = 3;
    Play("until visible GameOverWin; tap GameOverWin/CloseBtn; until visible ClearingWin; expect coins = 1006");
    Play("expect visible Clear_DoubleGoldNumber; expect not visible Clear_BtnDoubleGold");
}

TEST_F(MoleTest, APropWithoutTheDiamondsGoesToTheShopAndTheGameResumesAfterThreeTwoOne) {
    StartGame();
    // Takes the one free prop out of stock, so that the next press has to be paid for.
    Main::Instance->MiniGameManager->UseProp(static_cast<int>(MiniGameManager::Game::Mole));
    Play("set diamonds 0; tap PropBtn; until window 3002");
    EXPECT_TRUE(Game->m_isGamePause);
    Play("tap GoldShopWindow/CloseBtn; until not window 3002; expect visible CountDownLabel; expect text \"3\"");
    // The count shows 3 at once, 2 after 1.1 seconds, 1 after 2.1, and is gone after 3.1. The
    // extra tenth keeps each look clear of the moment of change.
    Play("wait 1.1; expect text \"2\"; wait 1; expect text \"1\"");
    EXPECT_TRUE(Game->m_isGamePause);
    Play("wait 1; expect not visible CountDownLabel");
    EXPECT_FALSE(Game->m_isGamePause);
    EXPECT_FALSE(Game->m_isOverGoldDiShu);
}

// Sent to the shop again during the 3-2-1, the game waits for the shop to close, not for the old count.
TEST_F(MoleTest, ThePropPressedAgainDuringTheThreeTwoOneWaitsForTheSecondShop) {
    StartGame();
    Main::Instance->MiniGameManager->UseProp(static_cast<int>(MiniGameManager::Game::Mole));
    Play("set diamonds 0; tap PropBtn; until window 3002; tap GoldShopWindow/CloseBtn; until not window 3002");
    // The second press comes with about two seconds of the count left. Five seconds in the shop
    // would let an old count run out and lift the pause.
    Play("wait 1.1; expect text \"2\"; tap PropBtn; until window 3002; wait 5");
    EXPECT_TRUE(Game->m_isGamePause);
    EXPECT_EQ(PlayDiglettManager::Instance().LifeGame, 5);
    Play("tap GoldShopWindow/CloseBtn; until not window 3002; expect text \"3\"; wait 3.1");
    EXPECT_FALSE(Game->m_isGamePause);
}

TEST_F(MoleTest, WithoutAFreePropThePriceShowsFromTheStartCard) {
    NewGame();
    Main::Instance->MiniGameManager->UseProp(static_cast<int>(MiniGameManager::Game::Mole));
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; until visible GameStartWin");
    Play("expect visible PropUseNumber; expect not visible PropCount; expect text \"10\"");
}

TEST_F(MoleTest, PauseWaitsForTheGameOverPanel) {
    StartGame();
    LoseAllLives();
    Play("forget; tap PauseBtn; expect not visible ExitGameWin; expect not sound 2001; until visible GameOverWin");
    // Nor does the end of the revive offer click, as its buttons do.
    Play("forget; until visible ClearingWin within 6; expect not sound 2001; tap AgainBtn; expect sound 2001");
    // In a running game the same button clicks again, so its silence above came from the game
    // over.
    Play("until visible Wink_Mole; tap Diglett4; wait 0.5; forget; tap PauseBtn; expect sound 2001");
}

TEST_F(MoleTest, ACoveringWindowLeavesThePanelThatWasThere) {
    StartGame();
    // The question holds the round behind its pause dialog.
    Play("back; until window 3300; tap CancelBtn; wait 0.5");
    Play("expect visible ExitGameWin; expect not visible GameStartWin; tap ExitGameWin/ContinueBtn");
    Play("expect visible GameWindowUIWin");
    LoseAllLives();
    Play("until visible GameOverWin; tap GameOverWin/CloseBtn; until visible ClearingWin");
    // With sleep at 0 the new game is refused by window 3304, and closing that must bring back the
    // clearing panel, not the start card.
    Play("set sleep 0; tap AgainBtn; until window 3304; tap HungryTipWindow/CloseBtn; wait 0.5");
    Play("expect visible ClearingWin; expect not visible GameStartWin");
}

// The tired pet's window is answered in the game too: resting it without the diamonds leads to the shop.
TEST_F(MoleTest, RestingATiredPetWithoutTheDiamondsOpensTheShop) {
    NewGame();
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; until visible GameStartWin");
    Play("set option native.isAdsReady false; set sleep 0; set diamonds 49; tap StartBtn; until window 3304");
    Play("tap BuyBtnObj; until window 3002; expect diamonds = 49; expect sleep < 1");
}

TEST_F(MoleTest, ARunPaysOnceWhateverComesLate) {
    StartGame();
    LoseAllLives();
    Play("until visible GameOverWin; tap GameOverWin/CloseBtn; until visible ClearingWin; expect coins = 1000");
    // A mole that was still up gets away after the payout.
    Fire(EventId::Message_UpdateUI_PlayDiglett);
    Play("wait 1; expect not visible GameOverWin; expect visible ClearingWin; expect coins = 1000");
}

TEST_F(MoleTest, ARestartEndsThePropAndAGameOverEmptiesTheHitHoles) {
    StartGame();
    Play("tap PropBtn");
    EXPECT_TRUE(Game->m_isOverGoldDiShu);
    Play("tap PauseBtn; tap RestartBtn; wait 0.5");
    EXPECT_FALSE(Game->m_isOverGoldDiShu);
    EXPECT_FALSE(Game->m_isBuySuccess);
    EXPECT_EQ(Game->m_propDurationTime, 0);

    Play("until visible Wink_Mole; tap Diglett4");
    LoseAllLives();
    // No wait stands between the hit and this check, so it is the game over that empties the hole.
    EXPECT_TRUE(Hole(4)->IsEmpty());
}

TEST_F(MoleTest, ThePropPressedAsTheLastLifeGoesIsNotTaken) {
    StartGame();
    LoseAllLives();
    Play("tap PropBtn; until visible GameOverWin; expect text \"1个\"");
    EXPECT_EQ(Main::Instance->MiniGameManager->GetPropNum(static_cast<int>(MiniGameManager::Game::Mole)), 1);
}

// Once Dorvemi came first in a double spawn, the second is a mole or a gold mole.
TEST_F(MoleTest, TheSecondOfADoubleSpawnIsNeverDorvemiAfterDorvemi) {
    StartGame();
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 9; ++i) Hole(i)->ForceReset();
        // Above 1, so that the first call brings Dorvemi for certain. The second call works with
        // the same value and must still bring something else.
        Game->m_createDorvemiProbability = 2;
        Game->CreateGopher(true);
        Game->CreateGopher(false);
        int dorvemi = 0;
        for (int i = 0; i < 9; ++i) dorvemi += Hole(i)->State == DiglettType::Dorvemi;
        ASSERT_EQ(dorvemi, 1);
    }
}

TEST_F(MoleTest, WhileThePropActsEveryNewOccupantIsAGoldMoleAndTheOddsStay) {
    StartGame();
    Play("tap PropBtn");
    const float dorvemi = Game->m_createDorvemiProbability, gold = Game->m_createGoldDiShuProbability;
    for (int i = 0; i < 9; ++i) Hole(i)->ForceReset();
    // Nine spawns for nine empty holes: if one hole were picked twice, another would stay empty
    // and fail the check below.
    for (int i = 0; i < 9; ++i) Game->CreateGopher(true);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Hole(i)->State, DiglettType::GoldDiglett) << i;
    EXPECT_EQ(Game->m_createDorvemiProbability, dorvemi);
    EXPECT_EQ(Game->m_createGoldDiShuProbability, gold);
}

TEST_F(MoleTest, ThePropWaitsForTheGuidedMole) {
    NewGame();
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; tap StartBtn");
    // Five seconds are more than twice the stay of a usual mole, so a guided mole that could leave
    // would be gone by then.
    Play("until visible Wink_Mole; tap PropBtn; expect not visible DownTime; expect text \"1个\"; wait 5");
    Play("expect visible Diglett4/Wink_Mole; tap Diglett4; tap PropBtn; expect visible DownTime");
}

// Bought props cost the price, twice and three times it; a revive keeps the count and a restart starts it again.
TEST_F(MoleTest, EachPropBoughtInAGameCostsThePriceOnceMore) {
    StartGame();
    Main::Instance->MiniGameManager->UseProp(static_cast<int>(MiniGameManager::Game::Mole));
    // Enough lives that the moles missed during the long waits do not end the run.
    PlayDiglettManager::Instance().LifeGame = 1000;
    // 100 - 10 = 90, 90 - 20 = 70, 70 - 30 = 40, and the button then asks 40. Each wait of 14
    // seconds outlasts the cooldown, during which a press would open the shop instead.
    Play("tap PropBtn; expect diamonds = 90; wait 14; tap PropBtn; expect diamonds = 70; wait 14");
    Play("tap PropBtn; expect diamonds = 40; expect text \"40\"; wait 14");
    LoseAllLives();
    Play("until visible GameOverWin; tap ReviveBtn; expect diamonds = 30; wait 4");
    // The fourth prop costs 40 even after the revive, 100 - 40 = 60. After the restart the first
    // costs 10 again, 60 - 10 = 50.
    Play("set diamonds 100; tap PropBtn; expect diamonds = 60");
    Play("tap PauseBtn; tap RestartBtn; wait 0.5; until visible Wink_Mole; tap Diglett4; tap PropBtn");
    Play("expect diamonds = 50");
}

TEST_F(MoleTest, ThePropPressedWhileItCoolsDownOpensTheShopThoughTheDiamondsCoverIt) {
    StartGame();
    Main::Instance->MiniGameManager->UseProp(static_cast<int>(MiniGameManager::Game::Mole));
    // The second prop would cost 20 and 90 diamonds are there, so it is the cooldown alone that
    // leads to the shop.
    Play("tap PropBtn; expect diamonds = 90; wait 2; tap PropBtn; until window 3002; expect diamonds = 90");
}

// A minute spent on the guided mole leaves the pace where it starts: two seconds between spawns.
TEST_F(MoleTest, TheWaitOnTheGuidedMoleDoesNotQuickenThePace) {
    NewGame();
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; tap StartBtn");
    Game = Scenes::FindFirst<PlayDiglettWindow>();
    Play("until visible Wink_Mole; wait 60; tap Diglett4; wait 2.1");
    EXPECT_LT(Game->m_gameRunTime, 5);
}
TEST_F(MoleTest, TheTimeInThePauseDialogIsNoPlay) {
    StartGame();
    Play("wait 1; tap PauseBtn; wait 10; tap ContinueBtn; wait 0.1");
    // About 1.1 seconds of play count; with the ten spent in the dialog it would be more than 11.
    EXPECT_LT(Game->m_gameRunTime, 3);
}

// A mole still up when the last life went gets away behind the game-over panel and takes one more; a revive gives five.
TEST_F(MoleTest, AMoleThatGetsAwayAfterTheEndStillTakesALife) {
    StartGame();
    Play("wait 1");
    for (int i = 0; i < 9; ++i) Hole(i)->ForceReset();
    Hole(0)->State = DiglettType::Diglett;
    Hole(0)->PlayAnimationOfEffect();
    // The mole has to be on its way up before the lives go, as its escape must fall after the end
    // of the run.
    LoseAllLives();
    Play("wait 2");
    EXPECT_LT(PlayDiglettManager::Instance().LifeGame, 0);
    Play("until visible GameOverWin; tap ReviveBtn; wait 0.5");
    // The revive sets the count and does not add to it: from -1, adding five would leave 4.
    EXPECT_EQ(PlayDiglettManager::Instance().LifeGame, 5);
}
}  // namespace tuvo

#include <set>

#include "core/Main.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/common/MiniGameManager.h"
#include "minigames/dot/DotGame.h"
#include "minigames/dot/DotWindowControl.h"
#include "support/GameFixture.h"

namespace tuvo {

class DotTest : public GameFixture {
protected:
    void StartGame() {
        NewGame();
        Play("tap MiniGameBtn; until window 3009; drag 500,600 100,600; until visible DotBtn; tap DotBtn");
        Play("until scene MiniGameDot; until visible GameStartWin; tap StartBtn; wait 0.5");
    }
    static DotGameLogic& Logic() { return DotGameLogic::Instance(); }
    // Two colours in a checkerboard, so that no dot has a same-colour neighbour.
    static void Checker() {
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 7; ++col) Logic().ItemArray[row][col]->ChangeType(CubeType((row + col) % 2 + 1));
        }
    }
    // Three red dots at the bottom left, the board's only group on a checkerboard.
    static void MakeBottomGroup() {
        for (int col = 0; col <= 2; ++col) Logic().ItemArray[6][col]->ChangeType(CubeType::CubeRed);
    }
    static void OneGroupAtTheBottom() {
        Checker();
        MakeBottomGroup();
    }
    // The board's top left dot lies at (-261, 200) of the screen's 640 by 1136.
    void Tap(int row, int col) { Play(Format("tap {},{}", 320 - 261 + col * 87, 568 - 200 + row * 89)); }
};

TEST_F(DotTest, GroupsScoreBySizeInSinglePrecisionPlusTheCombo) {
    const std::pair<int, int> table[] = {{3, 30},  {4, 40},   {5, 50},   {6, 104},  {7, 121},  {8, 139},
                                         {9, 216}, {10, 240}, {11, 264}, {12, 363}, {15, 543}, {18, 754}};
    for (const auto& [cubes, points] : table) EXPECT_EQ(DotGameLogic::GroupScore(cubes, 0), points) << cubes;
    EXPECT_EQ(DotGameLogic::GroupScore(6, 2), 204);
}

TEST_F(DotTest, TheClockReadsWholeMinutesAndSecondsAndNeverBelowNought) {
    const std::pair<float, const char*> cases[] = {{9.9f, "00:09"}, {65, "01:05"}, {60, "01:00"}, {-0.05f, "00:00"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(DotWindowControl::ClockLabel(left), text);
}

TEST_F(DotTest, AWrongTapTurnsTheDotBlackAndAGroupFallsAndRefills) {
    StartGame();
    Checker();
    // A vertical line of three in column 2, and one dot of it on row 0.
    for (int row = 2; row <= 4; ++row) Logic().ItemArray[row][2]->ChangeType(CubeType::CubeRed);
    const CubePtr lone = Logic().ItemArray[6][6];
    Tap(6, 6);
    EXPECT_EQ(lone->View()->CubeSprite->Tint, Color::Black());
    EXPECT_EQ(CommonSmallGameUIDataManager::Instance().ScoreNumber, 0);
    // The guide waits for a real group.
    EXPECT_TRUE(Scenes::Find("Guide"));

    const CubePtr above = Logic().ItemArray[1][2];
    Tap(3, 2);
    EXPECT_EQ(CommonSmallGameUIDataManager::Instance().ScoreNumber, 80);
    EXPECT_EQ(above->Row, 4);
    Play("wait 1.1");
    EXPECT_EQ(lone->View()->CubeSprite->Tint, Color::White());
    for (const auto& row : Logic().ItemArray) {
        for (const CubePtr& cube : row) ASSERT_TRUE(cube && cube->View());
    }
    EXPECT_TRUE(Logic().HasCanClickCube());
}

TEST_F(DotTest, ABoardWithoutAGroupGetsOneAndTheHintFindsTheLargest) {
    StartGame();
    Checker();
    Logic().CheckGameAvailable();
    EXPECT_TRUE(Logic().HasCanClickCube());
    Checker();
    Logic().ItemArray[5][5]->ChangeType(CubeType::CubeRed);
    Logic().ItemArray[5][6]->ChangeType(CubeType::CubeRed);
    Logic().ItemArray[0][0]->ChangeType(CubeType::CubeRed);
    Logic().ItemArray[0][1]->ChangeType(CubeType::CubeRed);
    Logic().ItemArray[1][1]->ChangeType(CubeType::CubeRed);
    // Marks left from an earlier search must not hide a group.
    for (const auto& row : Logic().ItemArray) {
        for (const CubePtr& cube : row) cube->Queued = true;
    }
    EXPECT_EQ(Logic().GetMaxList().size(), 3u);
}

// A board without a group gets one from a cell of the first six rows and columns: its two neighbours above and
// below, or on the top row the one below and the one to its left (to its right in the corner).
TEST_F(DotTest, ABoardWithoutAGroupGetsALineOfThreeOrOnTheTopRowAnAngle) {
    StartGame();
    std::set<std::string> seen;
    for (int round = 0; round < 400 && seen.size() < 3; ++round) {
        Checker();
        Logic().CheckGameAvailable();
        std::vector<std::pair<int, int>> changed;
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 7; ++col) {
                if (Logic().ItemArray[row][col]->Type != CubeType((row + col) % 2 + 1)) changed.emplace_back(row, col);
            }
        }
        ASSERT_EQ(changed.size(), 2u);
        const auto [a, b] = std::pair{changed[0], changed[1]};
        if (a.second == b.second && b.first == a.first + 2) {
            EXPECT_LE(a.first + 1, 5);
            EXPECT_LE(a.second, 5);
            seen.insert("line");
        } else if (a == std::pair{0, 1} && b == std::pair{1, 0}) {
            seen.insert("corner");
        } else {
            // The cell (0, c): its left neighbour (0, c - 1) and the one below it (1, c).
            EXPECT_EQ(a.first, 0);
            EXPECT_EQ(b, std::pair(1, a.second + 1));
            EXPECT_LE(b.second, 5);
            seen.insert("top row");
        }
        EXPECT_TRUE(Logic().HasCanClickCube());
    }
    EXPECT_EQ(seen.size(), 3u);
}

// The hint takes the largest group of two or more, the first in row order among groups of one size.
TEST_F(DotTest, TheHintTakesTheLargestGroupAndTheFirstInRowOrderAmongEquals) {
    StartGame();
    Checker();
    const auto paint = [](std::initializer_list<std::pair<int, int>> cells, CubeType type) {
        for (const auto& [row, col] : cells) Logic().ItemArray[row][col]->ChangeType(type);
    };
    paint({{5, 0}, {5, 1}, {5, 2}}, CubeType::CubeRed);
    paint({{1, 4}, {1, 5}, {1, 6}}, CubeType::CubeYellow);
    std::vector<CubePtr> hint = Logic().GetMaxList();
    ASSERT_EQ(hint.size(), 3u);
    EXPECT_EQ(hint[0], Logic().ItemArray[1][4]);
    paint({{6, 3}, {6, 4}, {6, 5}, {6, 6}}, CubeType::CubePurple);
    hint = Logic().GetMaxList();
    ASSERT_EQ(hint.size(), 4u);
    EXPECT_EQ(hint[0], Logic().ItemArray[6][3]);
}

// New cubes drop in from above their column: the first two pitches above the top row, each further one a pitch
// higher, while the cubes above the gap move down into it.
TEST_F(DotTest, ARefillDropsEachColumnsNewCubesFromAboveTheBoard) {
    StartGame();
    OneGroupAtTheBottom();
    for (int row = 2; row <= 4; ++row) Logic().ItemArray[row][5]->ChangeType(CubeType::CubeYellow);
    const CubePtr above = Logic().ItemArray[1][5];
    Logic().DoEliminateCubes(Logic().GetSameCubes(Logic().ItemArray[3][5]));
    Logic().StopTimer();
    EXPECT_EQ(above->Row, 4);
    EXPECT_EQ(Logic().ItemArray[4][5], above);
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(Logic().ItemArray[row][5]) << row;
    Logic().FillCubeDown();
    for (int row = 0; row < 3; ++row) {
        const CubePtr cube = Logic().ItemArray[row][5];
        ASSERT_TRUE(cube && cube->View()) << row;
        EXPECT_FLOAT_EQ(cube->View()->Object().LocalPosition().y, 89.f * static_cast<float>(row + 2)) << row;
    }
    Play("wait 0.3");
    for (int row = 0; row < 7; ++row) {
        EXPECT_NEAR(Logic().ItemArray[row][5]->View()->Object().LocalPosition().y, -89.f * static_cast<float>(row),
                    0.5f);
    }
}

TEST_F(DotTest, RemovalsInARowAddFiftyMoreEachAndShowTheBannerFromTheSecond) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    EXPECT_EQ(CommonSmallGameUIDataManager::Instance().ScoreNumber, 80);
    Play("wait 0.5; expect not visible BatterWin");
    Checker();
    for (int col = 4; col <= 6; ++col) Logic().ItemArray[0][col]->ChangeType(CubeType::CubeYellow);
    Tap(0, 5);
    EXPECT_EQ(CommonSmallGameUIDataManager::Instance().ScoreNumber, 80 + 130);
    Play("expect visible BatterWin");
}

TEST_F(DotTest, AGroupOfSixRightAfterTheFirstThreeBringsTheScoreTo284) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    Play("wait 0.5; expect text \"80\"");
    Checker();
    for (int col = 1; col <= 6; ++col) Logic().ItemArray[0][col]->ChangeType(CubeType::CubeYellow);
    Tap(0, 3);
    Play("expect text \"284\"; expect visible BatterWin");
}

TEST_F(DotTest, LeavingRightAfterARemovalLeavesNothingPending) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    Tap(0, 0);
    Play("tap PauseBtn; tap QuitBtn; until state Terrace; wait 1.5");
    for (const auto& row : Logic().ItemArray) {
        for (const CubePtr& cube : row) EXPECT_FALSE(cube);
    }
    EXPECT_TRUE(Logic().CurAnimItems.empty());
}

TEST_F(DotTest, AGameQuitInItsLastTenthOfASecondEndsThereAndTheNextStartsAfresh) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    CommonSmallGameUIDataManager& board = CommonSmallGameUIDataManager::Instance();
    board.GoldNumber = 3;
    // Its last tick comes with the pause press, or in the frames before the dot's scene goes.
    DotWindowControl::Instance->gamelasttime = 0.05f;
    Play("tap PauseBtn; tap QuitBtn; until state Terrace; wait 6");
    EXPECT_FALSE(board.IsGameOver);
    Play("expect coins = 1000; expect not pref MiniGameManager.RoundCoins > 0");
    // The link game deals its board and waits for its guided pair.
    Play("tap MiniGameBtn; until window 3009; drag 100,600 500,600; until visible LinkBtn; tap LinkBtn");
    Play("until scene MiniGameLink; until visible GameStartWin; tap StartBtn; wait 2");
    Play("expect not visible GameOverWin; expect touchable 130,376; expect text \"01:00\"");
}

TEST_F(DotTest, TheClockAtNoughtStillTakesAGroupButNotItsCoinAndAReviveKeepsThePropsPrice) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    // The free prop first, then one bought for the table's price once the cool-down is over.
    Play("wait 0.5; tap ItemBtn; wait 12; tap ItemBtn; expect diamonds = 90");
    CommonSmallGameUIDataManager& board = CommonSmallGameUIDataManager::Instance();
    DotWindowControl::Instance->gamelasttime = 0.15f;
    Play("wait 0.2");
    ASSERT_TRUE(board.IsGameOver);
    // Until the game-over panel covers the board, a group still scores; its coin comes too late.
    OneGroupAtTheBottom();
    Logic().ItemArray[6][0]->SetHasGold(true);
    const int score = board.ScoreNumber, coins = board.GoldNumber;
    Tap(6, 1);
    // The second removal in a row: its group and twice the combo bonus.
    EXPECT_EQ(board.ScoreNumber, score + 30 + 2 * 50);
    EXPECT_EQ(board.GoldNumber, coins);
    // A revive gives a fresh minute, and the next prop costs twice the price.
    Play("until visible GameOverWin; tap ReviveBtn; expect text \"01:00\"; expect diamonds = 80");
    Play("wait 12; tap ItemBtn; expect diamonds = 60");
}

// Sent to the shop in the clock's last tenth, the game ends on its return: the screen's warning ends with it.
TEST_F(DotTest, TheScreenStopsFlashingAtTheEndThatComesBackFromTheShop) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    Play("wait 0.5; tap ItemBtn; wait 12; set diamonds 0");
    DotWindowControl& window = *DotWindowControl::Instance;
    window.gamelasttime = 0.05f;
    window.ItemClick();
    Play("until window 3002; tap GoldShopWindow/CloseBtn; until not window 3002");
    Play("until visible GameOverWin within 5");
    window.FlashEffect->SetActive(false);
    Play("wait 2.5");
    EXPECT_FALSE(window.FlashEffect->ActiveSelf());
}

TEST_F(DotTest, ThePropPressedAsTheClockRunsOutIsNotTaken) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    DotWindowControl::Instance->gamelasttime = 0.15f;
    Play("wait 0.2");
    ASSERT_TRUE(CommonSmallGameUIDataManager::Instance().IsGameOver);
    Play("tap ItemBtn; until visible GameOverWin; expect text \"1个\"");
    EXPECT_EQ(Main::Instance->MiniGameManager->GetPropNum(static_cast<int>(MiniGameManager::Game::Dot)), 1);
}

TEST_F(DotTest, TheClockWaitsForTheGuidedRemovalAndAWrongTapDoesNotStartIt) {
    StartGame();
    Checker();
    Play("wait 3; expect text \"01:00\"");
    Tap(6, 6);
    Play("wait 2; expect text \"01:00\"");
    MakeBottomGroup();
    Tap(6, 1);
    Play("wait 1.05; expect text \"00:58\"");
}

// The minute is one of seconds on a slow and on a fast device, and across a frame that stalls.
TEST_F(DotTest, TheClockCountsSecondsAtAnyFrameRate) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    const DotWindowControl& window = *DotWindowControl::Instance;
    // A stalled frame counts as a third of a second of play.
    const std::pair<const char*, float> cases[] = {
        {"rate 8; wait 5", 5}, {"rate 60; wait 5", 5}, {"rate 30; hitch 2; wait 1", 1.f / 3 + 1}};
    for (const auto& [script, seconds] : cases) {
        const float before = window.gamelasttime;
        Play(script);
        EXPECT_NEAR(before - window.gamelasttime, seconds, 0.15) << script;
    }
}

// The screen flashes below ten seconds, stops once a prop lifts the clock past them, and stays still above a minute.
TEST_F(DotTest, TheScreenFlashesOnlyInTheLastTenSeconds) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    DotWindowControl& window = *DotWindowControl::Instance;
    window.gamelasttime = 10.25f;
    Play("wait 0.1");
    EXPECT_FALSE(window.isflashscreen);
    Play("wait 0.3");
    EXPECT_TRUE(window.isflashscreen);
    Play("tap ItemBtn; wait 0.3");
    EXPECT_FALSE(window.isflashscreen);
    window.gamelasttime = 65;
    Play("wait 0.5");
    EXPECT_FALSE(window.isflashscreen);
}

// Each refill without a coin raises the chance by 20 out of 99, from 30 up to certain; a coin brings it back to 30.
TEST_F(DotTest, TheCoinChanceRisesUntilACoinComes) {
    StartGame();
    DotWindowControl& window = *DotWindowControl::Instance;
    for (int i = 0; i < 500; ++i) {
        const int before = window.coinchance;
        window.RandomToGetCoin();
        ASSERT_TRUE(window.coinchance == 30 || window.coinchance == before + 20) << before;
        ASSERT_LE(window.coinchance, 110);
    }
}

TEST_F(DotTest, APropTakenFromStockCoolsDownForItsTimeAndASecond) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    Main::Instance->MiniGameManager->AddProp(static_cast<int>(MiniGameManager::Game::Dot), 2);
    DotWindowControl& window = *DotWindowControl::Instance;
    const float left = window.gamelasttime;
    window.ItemClick();
    EXPECT_NEAR(window.gamelasttime, left + 10, 0.01);
    Play("wait 5");
    window.ItemClick();
    EXPECT_NEAR(window.gamelasttime, left + 5, 0.15);
    double waited = 5;
    while (!window.canbuy && waited < 20) {
        Wait(1.0 / 30);
        waited += 1.0 / 30;
    }
    EXPECT_NEAR(waited, 11, 0.05);
}

TEST_F(DotTest, AfterThreeSecondsWithoutARemovalTheLargestGroupFlashesUntilTheNext) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    Play("wait 2.8");
    EXPECT_TRUE(Logic().CurAnimItems.empty());
    Play("wait 0.4");
    EXPECT_FALSE(Logic().CurAnimItems.empty());
    Play("wait 5");
    EXPECT_FALSE(Logic().CurAnimItems.empty());
}

TEST_F(DotTest, AGroupAcrossColumnsLeavesNoHoleUnderADot) {
    StartGame();
    Checker();
    for (const auto& [row, col] : {std::pair{6, 2}, {5, 2}, {4, 2}, {6, 3}, {6, 4}}) {
        Logic().ItemArray[row][col]->ChangeType(CubeType::CubeRed);
    }
    Tap(6, 2);
    for (int col = 0; col < 7; ++col) {
        bool above = false;
        for (int row = 0; row < 7; ++row) {
            if (Logic().ItemArray[row][col])
                above = true;
            else
                EXPECT_FALSE(above) << row << "," << col;
        }
    }
    Play("wait 0.5");
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const CubePtr cube = Logic().ItemArray[row][col];
            ASSERT_TRUE(cube && cube->View());
            EXPECT_NEAR(cube->View()->Object().LocalPosition().y, -89.f * static_cast<float>(row), 0.5f);
        }
    }
}

TEST_F(DotTest, ACoinLandsOnADotOfARemovableGroup) {
    StartGame();
    for (int round = 0; round < 50; ++round) {
        Checker();
        for (const auto& row : Logic().ItemArray) {
            for (const CubePtr& cube : row) cube->SetHasGold(false);
        }
        Logic().AddRandomCoin();
        int coins = 0;
        for (const auto& row : Logic().ItemArray) {
            for (const CubePtr& cube : row) {
                if (!cube->HasGold()) continue;
                ++coins;
                for (const auto& line : Logic().ItemArray) {
                    for (const CubePtr& other : line) other->Queued = false;
                }
                EXPECT_GE(Logic().GetSameCubes(cube).size(), 3u);
            }
        }
        EXPECT_EQ(coins, 1);
    }
}

TEST_F(DotTest, ARestartPricesTheNextPropOnceAgain) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    Play(
        "wait 0.5; tap ItemBtn; wait 12; tap ItemBtn; expect diamonds = 90; wait 12; tap ItemBtn; expect diamonds = "
        "70");
    Play("tap PauseBtn; tap RestartBtn; wait 0.5");
    OneGroupAtTheBottom();
    Tap(6, 1);
    Play("wait 0.5; tap ItemBtn; expect diamonds = 60");
}
TEST_F(DotTest, AWrongTapEndsTheRunOfRemovals) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    Play("wait 0.5");
    Checker();
    Tap(3, 3);
    for (int col = 4; col <= 6; ++col) Logic().ItemArray[0][col]->ChangeType(CubeType::CubeYellow);
    Tap(0, 5);
    EXPECT_EQ(CommonSmallGameUIDataManager::Instance().ScoreNumber, 80 + 80);
}

// The clock's end stops the hint; a revive goes on with the same dots and score, the combo and the coin chance anew.
TEST_F(DotTest, AReviveGoesOnWithTheSameBoard) {
    StartGame();
    OneGroupAtTheBottom();
    Tap(6, 1);
    Play("wait 3.5");
    EXPECT_FALSE(Logic().CurAnimItems.empty());
    DotWindowControl& window = *DotWindowControl::Instance;
    window.coinchance = 90;
    window.gamelasttime = 0.15f;
    Play("wait 0.3");
    EXPECT_TRUE(Logic().CurAnimItems.empty());
    const CubeType middle = Logic().ItemArray[3][3]->Type;
    Play("until visible GameOverWin; tap ReviveBtn; expect text \"01:00\"; expect text \"80\"");
    EXPECT_EQ(Logic().ItemArray[3][3]->Type, middle);
    EXPECT_EQ(window.coinchance, 30);
    EXPECT_EQ(window.combocount, 0);
    EXPECT_FALSE(window.isinguide);
}
// A lookup off the board finds nothing, and a pool that has given out every dot gives none more.
TEST_F(DotTest, LookupsOffTheBoardAndAnEmptyPoolYieldNothing) {
    StartGame();
    for (const auto& [row, col] : {std::pair{-1, 0}, {7, 0}, {0, -1}, {0, 7}}) {
        EXPECT_FALSE(Logic().GetCubeItem(row, col)) << row << "," << col;
        EXPECT_EQ(CubeItemManager::GetCubePosition(row, col), Vec3(0)) << row << "," << col;
    }
    EXPECT_EQ(CubeItemManager::GetCubePosition(6, 6), Vec3(6 * 87, -6 * 89, 0));
    const Ref<CubePoolManager> pool = CubePoolManager::Get();
    EXPECT_EQ(pool->FreeCubes(), 0);
    EXPECT_FALSE(pool->GetCube(&pool->Object()));
}
// A round played out by taps on groups, half a second apart: its score only rises, and the payout gives a coin for
// each coin that a removed dot carried.
TEST_F(DotTest, ARoundPlayedToItsEndPaysTheCoinsOfTheRemovedDots) {
    StartGame();
    const CommonSmallGameUIDataManager& board = CommonSmallGameUIDataManager::Instance();
    int score = 0;
    for (int taps = 0; !board.IsGameOver && taps < 200; ++taps) {
        const CubePtr cube = Logic().GetCanClickCube();
        ASSERT_TRUE(cube);
        Tap(cube->Row, cube->Col);
        EXPECT_GT(board.ScoreNumber, score);
        score = board.ScoreNumber;
        Play("wait 0.5");
    }
    ASSERT_TRUE(board.IsGameOver);
    const int coins = board.GoldNumber;
    EXPECT_GT(coins, 0);
    Play("until visible GameOverWin; tap GameOverWin/CloseBtn; until visible ClearingWin");
    Play(Format("expect coins = {}", 1000 + coins));
}
}  // namespace tuvo

#include "core/Main.h"
#include "engine/scene/Scenes.h"
#include "framework/EventBus.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/link/LinkGame.h"
#include "support/GameFixture.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {

class LinkTest : public GameFixture {
protected:
    void StartGame() {
        NewGame();
        Play("tap MiniGameBtn; until window 3009; tap LinkBtn; until scene MiniGameLink; until visible GameStartWin");
        Play("tap StartBtn; wait 0.5");
        Game = Scenes::FindFirst<LinkGameWindow>();
    }
    // Only the given cells hold fruit, all of one kind.
    void Only(std::initializer_list<std::pair<int, int>> cells) {
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 8; ++col) Game->Tile(col, row)->FruitTypeState = FruitType::Default;
        }
        for (const auto& [col, row] : cells) Game->Tile(col, row)->FruitTypeState = FruitType::Type1;
    }
    // A board of one pair, side by side, whose taking clears it: the taps then go to the pair.
    void LeaveTheLastPair() {
        StartGame();
        Play("tap 130,376; tap 206,376; wait 1");
        Only({{3, 3}, {4, 3}});
        Game->Tile(3, 3)->Init();
        Game->Tile(4, 3)->Init();
        Game->m_noClearFurit = 2;
    }
    Ref<LinkGameWindow> Game;
};

TEST_F(LinkTest, LevelsGrowToTheWholeBoardAndThenGetShorter) {
    const std::tuple<int, int, float> cases[] = {{0, 20, 60}, {11, 42, 60}, {12, 42, 58}, {31, 42, 20}, {40, 42, 20}};
    for (const auto& [level, tiles, seconds] : cases) {
        EXPECT_EQ(LinkGameWindow::LevelSize(level), std::pair(tiles, seconds)) << level;
    }
}

TEST_F(LinkTest, ALineTurnsAtMostTwiceThroughEmptyCells) {
    StartGame();
    Only({{2, 2}, {5, 2}});
    EXPECT_TRUE(Game->GetPath(2, 2, 5, 2));
    EXPECT_EQ(Game->m_paths.size(), 4u);
    // Along the top edge, round the outside.
    Only({{1, 1}, {6, 1}, {3, 1}});
    EXPECT_TRUE(Game->GetPath(1, 1, 6, 1));
    EXPECT_EQ(Game->m_turnPoint1, std::pair(1, 0));
    // A middle column and a middle row at the same distance: the column wins.
    Only({{2, 2}, {4, 4}, {2, 4}, {4, 2}});
    EXPECT_TRUE(Game->GetPath(2, 2, 4, 4));
    EXPECT_EQ(Game->m_turnPoint1, std::pair(3, 2));
    // Walled in: no line.
    Only({{3, 3}, {5, 5}, {2, 3}, {4, 3}, {3, 2}, {3, 4}});
    EXPECT_FALSE(Game->GetPath(3, 3, 5, 5));
    // One turn: the corner in the first tile's column comes before the one in its row.
    Only({{2, 2}, {4, 4}});
    EXPECT_TRUE(Game->GetPath(2, 2, 4, 4));
    EXPECT_EQ(Game->m_turnPoint1, std::pair(2, 4));
    // Two middle columns at the same distance: the lower one.
    Only({{3, 2}, {3, 4}, {3, 3}});
    EXPECT_TRUE(Game->GetPath(3, 2, 3, 4));
    EXPECT_EQ(Game->m_turnPoint1, std::pair(2, 2));
    EXPECT_EQ(Game->m_turnPoint2, std::pair(2, 4));
    // Only a middle row: the nearest, above.
    Only({{2, 3}, {4, 3}, {3, 3}});
    EXPECT_TRUE(Game->GetPath(2, 3, 4, 3));
    EXPECT_EQ(Game->m_turnPoint1, std::pair(2, 2));
    EXPECT_EQ(Game->m_turnPoint2, std::pair(4, 2));
}

// Each cell of a line shows the glow; a bend at its corners and a straight piece between, turned by the directions
// of its neighbours on the line: the two tiles toward their one neighbour (right 0, up 90, left 180, down 270),
// bends by their two (right and up 0, left and up 90, left and down 180, right and down 270), straight pieces 0
// along a row and 90 along a column.
TEST_F(LinkTest, ALineIsDrawnByTheDirectionsOfItsCells) {
    enum Piece { End, Bend, Straight };
    struct Cell {
        int col, row;
        Piece piece;
        float angle;
    };
    struct Case {
        std::pair<int, int> first, second;
        std::vector<std::pair<int, int>> blockers;
        std::vector<Cell> line;
    };
    const Case cases[] = {
        {{2, 2},
         {5, 6},
         {{3, 2}, {2, 4}, {5, 5}},
         {{2, 2, End, 180},
          {1, 2, Bend, 270},
          {1, 4, Straight, 90},
          {1, 6, Bend, 0},
          {3, 6, Straight, 0},
          {5, 6, End, 180}}},
        {{2, 5},
         {5, 2},
         {{2, 2}},
         {{2, 5, End, 0}, {4, 5, Straight, 0}, {5, 5, Bend, 90}, {5, 3, Straight, 90}, {5, 2, End, 270}}},
        {{5, 5},
         {2, 2},
         {},
         {{5, 5, End, 90}, {5, 3, Straight, 90}, {5, 2, Bend, 180}, {3, 2, Straight, 0}, {2, 2, End, 0}}},
    };
    StartGame();
    Play("tap 130,376; tap 206,376; wait 1");
    for (const Case& c : cases) {
        Only({c.first, c.second});
        for (const auto& [col, row] : c.blockers) Game->Tile(col, row)->FruitTypeState = FruitType::Type2;
        for (int id = 0; id < 72; ++id) Game->Tile(id % 8, id / 8)->Init();
        Game->m_noClearFurit = 10;
        Game->Tile(c.first.first, c.first.second)->SelectOnClick();
        Game->Tile(c.second.first, c.second.second)->SelectOnClick();
        for (const Cell& cell : c.line) {
            SCOPED_TRACE(Format("{},{}", cell.col, cell.row));
            const SceneObject& tile = Game->Tile(cell.col, cell.row)->Object();
            const Ref<SceneObject> glow = tile.FindDescendant("12007(Clone)"),
                                   bend = tile.FindDescendant("12001(Clone)"),
                                   straight = tile.FindDescendant("12002(Clone)");
            ASSERT_TRUE(glow->ActiveSelf());
            EXPECT_EQ(bend->ActiveSelf(), cell.piece == Bend);
            EXPECT_EQ(straight->ActiveSelf(), cell.piece == Straight);
            EXPECT_EQ(Game->Tile(cell.col, cell.row)->Inclusive, cell.piece == End ? 1 : 0);
            const SceneObject& turned = cell.piece == Bend ? *bend : cell.piece == Straight ? *straight : *glow;
            EXPECT_NEAR(std::fmod(turned.LocalEuler().z + 360.f, 360.f), cell.angle, 0.5f);
        }
        Play("wait 1");
    }
}

TEST_F(LinkTest, AMatchedTileTakesNoMoreTaps) {
    StartGame();
    Play("tap 130,376; tap 206,376; expect text \"40\"");
    const int left = Game->m_noClearFurit;
    // Again at once, while both are still leaving.
    Play("tap 130,376; tap 206,376; wait 1");
    EXPECT_EQ(CommonSmallGameUIDataManager::Instance().ScoreNumber, 40);
    EXPECT_EQ(Game->m_noClearFurit, left);
}

TEST_F(LinkTest, TheLineLastsAsLongAsTheBurstOfTheTilesThatItJoins) {
    StartGame();
    Play("tap 130,376; tap 206,376; wait 1");
    Only({{1, 3}, {6, 3}});
    Game->Tile(1, 3)->SelectOnClick();
    Game->Tile(6, 3)->SelectOnClick();
    const Ref<SceneObject> piece = Game->Tile(3, 3)->Object().FindDescendant("12002(Clone)");
    ASSERT_TRUE(piece);
    Play("wait 0.45");
    EXPECT_TRUE(piece->ActiveInScene());
    Play("wait 0.1");
    EXPECT_FALSE(piece->ActiveInScene());
}

TEST_F(LinkTest, ACleanBoardDealsTheNextLevelASecondLater) {
    LeaveTheLastPair();
    Play("tap 282,528; tap 358,528; wait 0.5");
    EXPECT_TRUE(Game->m_toNextLevelIng);
    Play("wait 1");
    EXPECT_EQ(Game->m_noClearFurit, 22);
    EXPECT_FALSE(Game->m_toNextLevelIng);
}

// The pause button is dead between two boards; the back key's question holds the next one until it is answered.
TEST_F(LinkTest, TheNextBoardWaitsForTheAnswerToTheBackKeysQuestion) {
    LeaveTheLastPair();
    Play("tap 282,528; tap 358,528; wait 0.2; back; until window 3300; wait 10");
    EXPECT_TRUE(Game->m_toNextLevelIng);
    EXPECT_EQ(Game->m_currentLevel, 1);
    Play("tap CancelBtn; expect not window 3300; wait 1.2");
    EXPECT_EQ(Game->m_currentLevel, 2);
    EXPECT_GT(Game->m_gameRemainingTime, 59);
    Play("wait 2");
    EXPECT_LT(Game->m_gameRemainingTime, 59) << "the new board's clock runs once the question is gone";
}

// So does a window that comes over the game by itself, such as a tip, until it is closed.
TEST_F(LinkTest, TheNextBoardWaitsUnderAWindowThatComesByItself) {
    LeaveTheLastPair();
    Play("tap 282,528; tap 358,528; wait 0.2");
    TipsWindow::Show("网络异常，请重试！");
    Play("wait 10");
    EXPECT_TRUE(Game->m_toNextLevelIng);
    EXPECT_EQ(Game->m_currentLevel, 1);
    Play("tap TipsWindow/OkBtn; expect not window 3301; wait 1.2");
    EXPECT_EQ(Game->m_currentLevel, 2);
    EXPECT_GT(Game->m_gameRemainingTime, 59);
}

TEST_F(LinkTest, TakingEveryPairOfTheFirstBoardByTapsDealsTwentyTwoTilesASecondLater) {
    StartGame();
    Play("tap 130,376; tap 206,376; wait 1");
    // The cell of column c and row r lies at 54 + 76 c, 300 + 76 r of the screen.
    auto joinable = [this]() -> std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> {
        for (int a = 0; a < 72; ++a) {
            for (int b = a + 1; b < 72; ++b) {
                const auto first = Game->Tile(a % 8, a / 8), second = Game->Tile(b % 8, b / 8);
                if (first->IsEmpty() || first->IsClearing() || second->IsClearing()) continue;
                if (first->FruitTypeState != second->FruitTypeState) continue;
                if (Game->GetPath(a % 8, a / 8, b % 8, b / 8))
                    return std::pair{std::pair{a % 8, a / 8}, std::pair{b % 8, b / 8}};
            }
        }
        return std::nullopt;
    };
    for (int pair = 0; pair < 9 && Game->m_noClearFurit > 0; ++pair) {
        const auto cells = joinable();
        ASSERT_TRUE(cells) << Game->m_noClearFurit << " tiles left and no pair to join";
        const auto [first, second] = *cells;
        Play(Format("tap {},{}; tap {},{}; wait 0.7", 54 + 76 * first.first, 300 + 76 * first.second,
                    54 + 76 * second.first, 300 + 76 * second.second));
    }
    EXPECT_EQ(Game->m_noClearFurit, 0);
    Play("wait 1");
    EXPECT_EQ(Game->m_noClearFurit, 22);
}

TEST_F(LinkTest, AReshuffleDealsNothingOntoATileThatIsStillBursting) {
    StartGame();
    Play("tap 130,376; tap 206,376; wait 1");
    // Two fruits that cannot meet, and a third cell whose tile was just taken and still bursts.
    Only({{2, 2}, {4, 4}});
    Game->Tile(4, 4)->FruitTypeState = FruitType::Type2;
    Game->Tile(5, 6)->FruitTypeState = FruitType::Type3;
    Game->Tile(5, 6)->ClearAway();
    Play("wait 0.3");
    ASSERT_TRUE(Game->Tile(5, 6)->IsEmpty());
    ASSERT_TRUE(Game->Tile(5, 6)->IsClearing());
    Main::Instance->EventBus->FireEvent(EventId::Message_Again_Level);
    EXPECT_TRUE(Game->Tile(5, 6)->IsEmpty());
    EXPECT_EQ(std::ranges::count(Game->m_currentUnusedGrid, Game->Tile(5, 6)->ID), 0);
    EXPECT_EQ(Game->m_currentUnusedGrid.size(), 39u);
}

// A reshuffle hides the frame of a tile picked before it: the next tap picks anew rather than finishing that pair.
TEST_F(LinkTest, ATilePickedBeforeAReshuffleIsPickedNoMore) {
    StartGame();
    Play("tap 130,376; tap 206,376; wait 1");
    // Two fruits that cannot be joined, the first of them picked.
    Only({{2, 2}, {4, 4}});
    Game->Tile(4, 4)->FruitTypeState = FruitType::Type2;
    for (int id = 0; id < 72; ++id) Game->Tile(id % 8, id / 8)->Init();
    Game->Tile(2, 2)->SelectOnClick();
    ASSERT_EQ(Game->m_firstSelect, Game->Tile(2, 2));
    Main::Instance->EventBus->FireEvent(EventId::Message_Again_Level);
    EXPECT_FALSE(Game->Tile(2, 2)->Select->ActiveSelf());
    Ref<LinkGameItem> next;
    for (int id = 0; id < 72 && !next; ++id) {
        if (!Game->Tile(id % 8, id / 8)->IsEmpty()) next = Game->Tile(id % 8, id / 8);
    }
    ASSERT_TRUE(next);
    next->SelectOnClick();
    EXPECT_EQ(Game->m_firstSelect, next);
    EXPECT_TRUE(next->Select->ActiveSelf());
}

TEST_F(LinkTest, ARestartRunsTheClockAgain) {
    StartGame();
    Play("tap 130,376; tap 206,376; tap PauseBtn; tap RestartBtn; wait 0.5; tap 130,376; tap 206,376; wait 2");
    EXPECT_FALSE(Game->m_isProgressBarPause);
    EXPECT_LT(Game->m_gameRemainingTime, 59);
}

// The time prop has nothing to add to once the clock has run out: the revive offer is what comes next.
TEST_F(LinkTest, ThePropPressedAsTheClockRunsOutTakesNoDiamonds) {
    StartGame();
    Play("tap 130,376; tap 206,376; tap BuyBtn; wait 1.5; expect diamonds = 100");
    Game->m_gameRemainingTime = 0.05f;
    Play("wait 0.15");
    ASSERT_TRUE(CommonSmallGameUIDataManager::Instance().IsGameOver);
    Play("tap BuyBtn; until visible GameOverWin; expect diamonds = 100; expect text \"00:00\"");
}

TEST_F(LinkTest, TwoOfAKindThatNoLineJoinsStayOnTheBoard) {
    StartGame();
    Play("tap 130,376; tap 206,376; wait 1");
    Only({{3, 3}, {5, 5}, {2, 3}, {4, 3}, {3, 2}, {3, 4}});
    for (int id = 0; id < 72; ++id) Game->Tile(id % 8, id / 8)->Init();
    Game->Tile(3, 3)->SelectOnClick();
    Game->Tile(5, 5)->SelectOnClick();
    Play("wait 1");
    EXPECT_FALSE(Game->Tile(3, 3)->IsEmpty());
    EXPECT_FALSE(Game->Tile(5, 5)->IsEmpty());
    EXPECT_EQ(CommonSmallGameUIDataManager::Instance().ScoreNumber, 40);
}

// A pair within two seconds of the last one is a combo worth 50 more; the time in the pause dialog does not count.
TEST_F(LinkTest, APairWithinTwoSecondsOfTheLastIsACombo) {
    StartGame();
    Play("tap 130,376; tap 206,376; wait 3");
    auto& board = CommonSmallGameUIDataManager::Instance();
    const std::tuple<const char*, int> cases[] = {
        {"wait 1.9", 90}, {"wait 2.1", 40}, {"wait 1; tap PauseBtn; wait 5; tap ContinueBtn; wait 0.5", 90}};
    for (const auto& [between, gain] : cases) {
        Only({{2, 2}, {3, 2}, {2, 5}, {3, 5}});
        for (const auto& [col, row] : {std::pair{2, 2}, {3, 2}, {2, 5}, {3, 5}}) Game->Tile(col, row)->Init();
        Game->m_noClearFurit = 10;
        const int before = board.ScoreNumber;
        Game->Tile(2, 2)->SelectOnClick();
        Game->Tile(3, 2)->SelectOnClick();
        EXPECT_EQ(board.ScoreNumber - before, 40);
        Play(between);
        Game->Tile(2, 5)->SelectOnClick();
        Game->Tile(3, 5)->SelectOnClick();
        EXPECT_EQ(board.ScoreNumber - before, 40 + gain) << between;
        Play("wait 3");
    }
}

TEST_F(LinkTest, AFreePropCostsNoDiamondsAndBoughtOnesCostOnceTwiceAndThreeTimesThePrice) {
    StartGame();
    Play("tap 130,376; tap 206,376; wait 1");
    Play("tap BuyBtn; wait 1.5; expect diamonds = 100");
    EXPECT_EQ(Game->m_buyPropCount, 1);
    Play("tap BuyBtn; wait 1.5; expect diamonds = 90; tap BuyBtn; wait 1.5; expect diamonds = 70");
    Play("tap BuyBtn; wait 1.5; expect diamonds = 40; expect text \"40\"");
}

TEST_F(LinkTest, TheClockStandsStillThroughTheGuideAndOtherTilesTakeNoTap) {
    StartGame();
    Play("wait 5; expect text \"01:00\"; tap 282,528; wait 2; expect text \"01:00\"");
    EXPECT_FALSE(Game->m_firstSelect);
    // Nor does the time prop.
    Play("tap BuyBtn; wait 0.5; expect text \"01:00\"; expect text \"1个\"");
    Play("tap 130,376; tap 206,376; wait 1; expect text \"00:58\"");
}

TEST_F(LinkTest, AGoldPairPaysTwoCoinsAndAReviveGivesTheLevelItsWholeTimeAgain) {
    StartGame();
    Play("tap 130,376; tap 206,376; wait 1");
    Only({{2, 2}, {3, 2}});
    Game->Tile(2, 2)->FruitTypeState = Game->Tile(3, 2)->FruitTypeState = FruitType::Gold;
    Game->m_noClearFurit = 10;
    Game->Tile(2, 2)->SelectOnClick();
    Game->Tile(3, 2)->SelectOnClick();
    Play("wait 1");
    EXPECT_EQ(CommonSmallGameUIDataManager::Instance().GoldNumber, 2);
    Game->m_gameRemainingTime = 0.05f;
    Play("until visible GameOverWin; tap ReviveBtn; wait 0.5");
    EXPECT_GT(Game->m_gameRemainingTime, 59);
    Play("wait 2");
    EXPECT_LT(Game->m_gameRemainingTime, 59);
}
TEST_F(LinkTest, AnotherRoundFromThePayoutBeginsAtTheFirstLevelWithTheGuide) {
    StartGame();
    Play("tap 130,376; tap 206,376; wait 1");
    Game->m_currentLevel = 5;
    Game->m_gameRemainingTime = 0.05f;
    Play("until visible GameOverWin; tap GameOverWin/CloseBtn; until visible ClearingWin; tap AgainBtn; wait 2");
    EXPECT_EQ(Game->m_currentLevel, 1);
    EXPECT_EQ(Game->m_noClearFurit, 20);
    Play("expect text \"01:00\"; expect visible GuideWindow1; tap 130,376; tap 206,376; expect text \"40\"");
}
// The warning shows while ten seconds or fewer are left, hides in the pause and goes once the prop adds its ten.
TEST_F(LinkTest, TheTimeLowWarningShowsInTheLastTenSeconds) {
    StartGame();
    Play("tap 130,376; tap 206,376; wait 1");
    const Ref<SceneObject> warning = Game->ProgressBar->FindDescendant("12006(Clone)");
    ASSERT_TRUE(warning);
    EXPECT_FALSE(warning->ActiveSelf());
    Game->m_gameRemainingTime = 10.3f;
    Play("wait 0.1");
    EXPECT_FALSE(warning->ActiveSelf());
    Play("wait 0.4");
    EXPECT_TRUE(warning->ActiveSelf());
    Play("tap PauseBtn");
    EXPECT_FALSE(warning->ActiveSelf());
    Play("tap ContinueBtn; wait 0.3");
    EXPECT_TRUE(warning->ActiveSelf());
    Play("tap BuyBtn; wait 0.3");
    EXPECT_FALSE(warning->ActiveSelf());
}
}  // namespace tuvo

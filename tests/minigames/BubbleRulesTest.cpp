/*
 * Tests the bubble board's rules without a scene. BubbleControl holds the board, the queue of
 * coming rows, the shooter's bubbles and the totals, and reports to a window that is replaced here
 * by a counting stub. Boards are laid out from text, a shot or the prop ball is applied, and the
 * board is drawn back as text for comparison. Where chance matters, a test seeds the generator or
 * scripts the draws. Cells are addressed by row and column, and an indented row has seven bubbles
 * instead of eight.
 */
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "minigames/bubble/BubbleControl.h"

namespace tuvo {
namespace {

// Counts what the board tells its screen.
struct ScreenLog : BubbleBoardWindow {
    std::vector<int> Pushes;
    int Creates = 0, Refreshes = 0, Bursts = 0;
    // Remembers how the latest burst was announced, so a test can tell a delayed one from an
    // immediate one.
    bool LastDelayed = false;
    void ProduceBubbleItemTop(int status) override { Pushes.push_back(status); }
    void CreatePropBubble() override { ++Creates; }
    void CreateEmissionBubble() override { ++Creates; }
    void CreatePrepareBubble() override { ++Creates; }
    void RefreshPrepareBubble() override { ++Refreshes; }
    void DestroyBubble(bool isDelay) override {
        ++Bursts;
        LastDelayed = isDelay;
    }
};

// A board drawn as text, one string a row from the top: '.' empty, '1'-'5' colours, 'B' bomb, 'C' coin. Row 0 is
// plain, and the rows alternate below it.
class BubbleRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rules.BubbleWin = &Screen;
        Rules.ClearBubbleData();
        // The totals are reset separately from the board, so a test that lays several boards has
        // to zero them between cases.
        Rules.BubbleScoreNum = Rules.BubbleCoinNum = 0;
    }
    // Members are destroyed in reverse order, Screen before Rules, so the pointer is dropped while
    // both still exist.
    void TearDown() override { Rules.BubbleWin = nullptr; }

    // Replaces the whole board, so a loop over cases can call it again without leftovers from the
    // last one.
    void Lay(const std::vector<std::string>& rows) {
        bool indented = false;
        Rules.ClearBubbleData();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r, indented = !indented) {
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                const char cell = rows[r][c];
                if (cell == '.') continue;
                // Digits map straight to their colour number; bombs and coins have types of their
                // own.
                const int type = cell == 'B' ? BubbleBase::Bomb : cell == 'C' ? BubbleBase::Coin : cell - '0';
                Rules.BubbleArray[r][c] = std::make_shared<BubbleBase>(type, r, c, indented, BState::Finish);
                // Holds the index of the lowest occupied row, not a number of rows: it is set only
                // for filled cells, so blank rows at the end do not raise it and four full rows
                // give 3.
                Rules.CurrentRowCount = r;
            }
        }
    }
    // The inverse of Lay: boards before and after a step can be compared as whole strings, eight
    // characters to a row whether it is indented or not.
    std::vector<std::string> Drawn(int rows) const {
        std::vector<std::string> out;
        for (int r = 0; r < rows; ++r) {
            std::string line;
            for (const BubblePtr& b : Rules.BubbleArray[r]) {
                line += !b                                    ? '.'
                        : b->BubbleType() == BubbleBase::Bomb ? 'B'
                        : b->BubbleType() == BubbleBase::Coin ? 'C'
                                                              : static_cast<char>('0' + b->BubbleType());
            }
            out.push_back(line);
        }
        return out;
    }
    // A shot of that colour settles at the cell and the step runs.
    void Shoot(int colour, int row, int column) {
        // Matches Lay, where row 0 is plain and odd rows are indented. With the wrong flag the
        // shot would look for neighbours on the wrong side.
        const bool indented = row % 2 == 1;
        const auto shot = std::make_shared<BubbleBase>(colour, 0, 0, false, BState::Move);
        // The shot has to be on the board before the step is worked out, because the group is
        // searched from the cell where it settled.
        Rules.FillBubbleBase(row, column, indented, shot, BState::Finish);
        Rules.CalculateRemoveBubble(shot);
    }
    // The prop ball touches the cell, as its view does.
    void Pierce(int row, int column) {
        const auto ball = std::make_shared<BubbleBase>(BubbleBase::PropBall, 0, 0, false, BState::Move);
        // The prop ball does not search for a colour group. The touched cell is entered as the one
        // hit, with the marks of the previous step wiped first, so that old cells are not burst
        // again.
        Rules.Count = 0;
        Rules.MarkArry = {};
        Rules.BubbleSameType = {};
        // Guards the test itself: the ball can only touch a cell that holds a bubble.
        ASSERT_TRUE(Rules.At(row, column));
        Rules.BubbleSameType[0] = {row, column};
        Rules.Count = 1;
        Rules.CalculateRemoveBubble(ball);
    }
    // Draws handed out in turn; the rules may ask for no more.
    void Script(std::deque<int> draws) {
        // The shared pointer lets the callback pop from the queue and keeps copies of it at the
        // same position. The requested range is ignored, and a draw too many throws, which fails
        // the test.
        Rules.Draw = [queue = std::make_shared<std::deque<int>>(std::move(draws))](int, int) {
            if (queue->empty()) throw std::runtime_error("more draws than scripted");
            const int next = queue->front();
            queue->pop_front();
            return next;
        };
    }

    BubbleControl Rules;
    ScreenLog Screen;
};

TEST(BubbleScore, StepPointsFollowTheGroupSizeAndPayBombsAndCoins) {
    struct Case {
        int count, bombs, coins, points;
    };
    // Bombs and coins pay 100 each and are taken off the count first; the rest pays by size, and
    // fewer than three pay nothing. So 4 with one bomb is 3 * 20 + 100 = 160, while 3 with one
    // coin leaves two and pays just 100. Up to five bubbles pay 20 each; from six on the total
    // jumps, 100 to 231.
    for (const Case& c : std::vector<Case>{{3, 0, 0, 60},
                                           {4, 0, 0, 80},
                                           {5, 0, 0, 100},
                                           {6, 0, 0, 231},
                                           {7, 0, 0, 270},
                                           {8, 0, 0, 309},
                                           {9, 0, 0, 511},
                                           {10, 0, 0, 567},
                                           {12, 0, 0, 895},
                                           {15, 0, 0, 1384},
                                           {4, 1, 0, 160},
                                           {3, 0, 1, 100},
                                           {1, 0, 0, 0},
                                           // More falling bombs and coins than burst cells: only they pay.
                                           {2, 0, 5, 500},
                                           {1, 2, 3, 500}}) {
        EXPECT_EQ(BubbleControl::StepPoints(c.count, c.bombs, c.coins), c.points)
            << c.count << " " << c.bombs << " " << c.coins;
    }
}

TEST_F(BubbleRulesTest, ANewBoardHasFourAlternatingRowsAndThreeQueueRowsAbove) {
    // Whether the top row is indented is read from each new board, and several seeds are tried so
    // that the rules are checked on different ones.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        Rules.InitProduceScreenBubble();
        EXPECT_EQ(Rules.CurrentRowCount, 3);
        const bool topIndented = Rules.BubbleArray[0][0]->IsIdentitation();
        for (int r = 0; r < 4; ++r) {
            const bool indented = (r % 2 == 0) == topIndented;
            for (int c = 0; c < 8; ++c) {
                const BubblePtr& b = Rules.BubbleArray[r][c];
                // The last column is empty exactly in indented rows; the other cells are all
                // filled.
                ASSERT_EQ(b == nullptr, indented && c == 7) << r << "," << c;
                if (b) {
                    EXPECT_EQ(b->IsIdentitation(), indented);
                }
            }
        }
        for (int r = 4; r < 12; ++r) EXPECT_EQ(Rules.BubbleArray[r][0], nullptr);
        for (int k = 0; k < 3; ++k) {
            // Queue row 0 enters first and will sit directly on the board's top row, so it must be
            // indented the other way; the following ones alternate from there.
            const bool indented = (k % 2 == 0) != topIndented;
            EXPECT_EQ(Rules.ForwardArray[k][0]->IsIdentitation(), indented);
            // Waiting rows carry negative numbers, counted upward from the board: -1, -2, -3.
            EXPECT_EQ(Rules.ForwardArray[k][0]->Row(), -(k + 1));
            EXPECT_EQ(Rules.ForwardArray[k][7] == nullptr, indented);
        }
    }
}

TEST_F(BubbleRulesTest, CoinChanceRisesUntilARowSurelyHasOneAndBombsAvoidCoins) {
    // Four rows miss the coin draw; the fifth cannot, and its second coin and bomb are drawn again until they differ.
    // Then a miss, and a row of one coin that leaves the chance where it was.
    Script({100, 100, 100, 100, 100, 0, 3, 3, 3, 5, 0, 3, 5, 6, 100, 0, 100, 2, 0, 2, 4});
    for (int row = 0; row < 4; ++row) Rules.CoinProbability(false);
    // A miss adds 20 to the chance: 30, 50, 70, 90, 110. At 110 even a draw of 100 hits.
    EXPECT_EQ(Rules.CoinVariableProbabity, 110);
    Rules.CoinProbability(false);
    EXPECT_EQ(Rules.CoinColumnIndex1, 3);
    EXPECT_EQ(Rules.CoinColumnIndex2, 5);
    // The row with two coins puts the chance back to 30, from where the next miss takes it to 50.
    EXPECT_EQ(Rules.CoinVariableProbabity, 30);
    Rules.BombProbability(false);
    EXPECT_EQ(Rules.BombColumnIndex, 6);
    Rules.CoinProbability(true);
    EXPECT_EQ(Rules.CoinVariableProbabity, 50);
    Rules.CoinProbability(true);
    EXPECT_EQ(Rules.CoinColumnIndex1, 2);
    // Minus one marks that the row has no second coin.
    EXPECT_EQ(Rules.CoinColumnIndex2, -1);
    EXPECT_EQ(Rules.CoinVariableProbabity, 50);
    Rules.BombProbability(true);
    EXPECT_EQ(Rules.BombColumnIndex, 4);
}

// Each case lays a board, shoots one bubble and compares the board, the points, the coins, the
// number of fallen bubbles and the lowest row. Burst and fallen bubbles are counted apart: a plain
// bubble that falls pays nothing, a falling bomb or coin does.
TEST_F(BubbleRulesTest, StepsBurstGroupsBombsAndCoinsAndDropWhatNoLongerHangs) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int colour, row, column;
        std::vector<std::string> after;
        int points, coins, falling, lowest;
    };
    // Two worked cases. The falling coin: three burst, the coin takes one off the count, two pay
    // nothing, so 100. The chain of bombs: the group of three reaches the first bomb, whose blast
    // sets off the second, and that one hits the third. The third neither blasts nor pays as a
    // bomb, so 4 * 20 + 2 * 100 = 280, and the 5 beside it stays.
    const std::vector<Case> cases{
        {"a pair below stays and is the lowest row", {"2......."}, 2, 1, 0, {"2.......", "2......."}, 0, 0, 0, 1},
        {"a group of three", {"22......"}, 2, 0, 2, {"........"}, 60, 0, 0, 0},
        // With nothing left the lowest row stays where it was last seen.
        {"what hung from it falls", {"11......", "4......."}, 1, 0, 2, {"........", "........"}, 60, 0, 1, 1},
        {"a falling coin takes the group's part",
         {"11......", "4.......", "C......."},
         1,
         0,
         2,
         {"........", "........", "........"},
         100,
         1,
         2,
         2},
        {"a falling bomb pays and does not go off",
         {"11......", "..4.....", "..B3...."},
         1,
         0,
         2,
         {"........", "........", "........"},
         100,
         0,
         3,
         2},
        {"a coin beside the group is collected",
         {"11C3....", ".444...."},
         1,
         1,
         0,
         {"...3....", ".444...."},
         160,
         1,
         0,
         1},
        {"a bomb blasts its neighbours", {"B11.....", "45......"}, 1, 0, 3, {"........", "........"}, 180, 0, 1, 1},
        {"a coin in a blast is collected", {"CB11...."}, 1, 0, 4, {"........"}, 260, 1, 0, 0},
        {"a second bomb blasts, a third only bursts",
         {"11BB.3..", "...B5..."},
         1,
         1,
         0,
         {".....3..", "....5..."},
         280,
         0,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(c.board);
        Shoot(c.colour, c.row, c.column);
        EXPECT_EQ(Drawn(static_cast<int>(c.after.size())), c.after);
        EXPECT_EQ(Rules.BubbleScoreNum, c.points);
        EXPECT_EQ(Rules.BubbleCoinNum, c.coins);
        // The list still holds the bubbles that fell in this step after they have left the board.
        EXPECT_EQ(static_cast<int>(Rules.SequenseNodeList.size()), c.falling);
        EXPECT_EQ(Rules.CurrentRowCount, c.lowest);
        Rules.BubbleScoreNum = Rules.BubbleCoinNum = 0;
    }
}

TEST_F(BubbleRulesTest, AShotIntoTheOneFreeCellOfAFullBoardBurstsItWhole) {
    std::vector<std::string> full;
    // Indented rows get seven bubbles and a blank. Filling their last column would lay a bubble
    // where the board has no place for one.
    for (int r = 0; r < BubbleControl::MaxRow; ++r) full.emplace_back(r % 2 == 1 ? "1111111." : "11111111");
    full[11][3] = '.';
    Lay(full);
    Shoot(1, 11, 3);
    // Every cell of the board in the one group, each listed once.
    EXPECT_EQ(Rules.Count, 90);
    EXPECT_EQ(Drawn(BubbleControl::MaxRow), std::vector<std::string>(BubbleControl::MaxRow, "........"));
    EXPECT_EQ(Rules.BubbleScoreNum, BubbleControl::StepPoints(90, 0, 0));
    EXPECT_TRUE(Rules.SequenseNodeList.empty());
    // Nothing is left, so the top asks for a full refill, status 3.
    EXPECT_EQ(Rules.CheckAllRemove(), 3);
}

// A pierced cell counts as a burst of one, so a plain bubble is too few to pay. The bomb shows the
// difference: it takes its four neighbours along, and 4 * 20 + 100 = 180.
TEST_F(BubbleRulesTest, ThePropBallBurstsWhatItTouchesAlone) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int row, column;
        std::vector<std::string> after;
        int points, coins;
    };
    const std::vector<Case> cases{
        {"a colour bubble earns nothing itself", {"123.....", "........"}, 0, 1, {"1.3.....", "........"}, 0, 0},
        {"a coin is collected", {"1C3.....", "........"}, 0, 1, {"1.3.....", "........"}, 100, 1},
        {"a bomb goes off", {"1B3.....", "44......"}, 0, 1, {"........", "........"}, 180, 0},
        // One burst drops five coins: more coins than burst cells still pays just the coins.
        {"a burst that drops many coins", {"1.......", "CCCCC..."}, 0, 0, {"........", "........"}, 500, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(c.board);
        Pierce(c.row, c.column);
        EXPECT_EQ(Drawn(2), c.after);
        EXPECT_EQ(Rules.BubbleScoreNum, c.points);
        EXPECT_EQ(Rules.BubbleCoinNum, c.coins);
        // The prop ball's bursts are announced as immediate.
        EXPECT_FALSE(Screen.LastDelayed);
        Rules.BubbleScoreNum = Rules.BubbleCoinNum = 0;
    }
}

// The status is the number of rows left at the top, with two exceptions: an empty board gives 3,
// and three rows or more need no refill.
TEST_F(BubbleRulesTest, RefillStatusFollowsWhatIsLeftAtTheTop) {
    struct Case {
        std::vector<std::string> board;
        int status;
    };
    for (const Case& c : std::vector<Case>{{{"........"}, 3},
                                           {{"1......."}, 1},
                                           {{"1.......", "2......."}, 2},
                                           {{"1.......", "2.......", "3......."}, BubbleControl::NoRefill},
                                           // Below an empty top row nothing can hang.
                                           {{"........", "2......."}, 3}}) {
        Lay(c.board);
        EXPECT_EQ(Rules.CheckAllRemove(), c.status) << c.board.size();
    }
}

TEST_F(BubbleRulesTest, RowsEnterTheBoardAndTheQueueKeepsAlternating) {
    engine::Random::Seed(7);
    Rules.InitProduceScreenBubble();
    // The pointers are kept before the push, so the checks below show that the same bubbles moved
    // and were not made anew.
    const BubblePtr oldTop = Rules.BubbleArray[0][0], nextRow = Rules.ForwardArray[0][0];
    const BubblePtr third = Rules.ForwardArray[2][0];
    Rules.ProduceBubbleTop(0);
    EXPECT_EQ(Rules.BubbleArray[1][0], oldTop);
    EXPECT_EQ(oldTop->Row(), 1);
    EXPECT_EQ(Rules.BubbleArray[0][0], nextRow);
    EXPECT_EQ(nextRow->Row(), 0);
    EXPECT_EQ(Rules.ForwardArray[1][0], third);
    // The row moved one place forward in the queue, from -3 to -2, and a new row was added behind
    // it.
    EXPECT_EQ(third->Row(), -2);
    EXPECT_NE(Rules.ForwardArray[2][0]->IsIdentitation(), third->IsIdentitation());
    EXPECT_EQ(Rules.CurrentRowCount, 4);
    // One push gives one report to the screen, and laying the first board gives none.
    EXPECT_EQ(Screen.Pushes, std::vector<int>{0});

    struct Case {
        int status;
        std::vector<std::string> before;
        int topLandsAt, rowCount;
    };
    // The status is not the number of rows that enter. One row left lets three in, so the old top
    // lands at row 3; two left let two in, so it lands at row 2; an empty board gets three. The
    // lowest index is then 3, 3 and 2.
    for (const Case& c :
         std::vector<Case>{{1, {"1......."}, 3, 3}, {2, {"1.......", "2......."}, 2, 3}, {3, {}, -1, 2}}) {
        Rules.InitProduceScreenBubble();
        const std::array<BubblePtr, 3> queue{Rules.ForwardArray[0][0], Rules.ForwardArray[1][0],
                                             Rules.ForwardArray[2][0]};
        const bool queueTopIndented = queue[0]->IsIdentitation();
        // Clears the board but keeps the queue, whose rows are the ones that must come in.
        for (int r = 0; r < 12; ++r) Rules.BubbleArray[r].fill(nullptr);
        BubblePtr top;
        for (int r = 0; r < static_cast<int>(c.before.size()); ++r) {
            Rules.BubbleArray[r][0] = std::make_shared<BubbleBase>(c.before[r][0] - '0', r, 0,
                                                                   (r % 2 == 0) != queueTopIndented, BState::Finish);
            if (r == 0) top = Rules.BubbleArray[0][0];
        }
        Rules.ProduceBubbleTop(c.status);
        SCOPED_TRACE(c.status);
        EXPECT_EQ(Rules.CurrentRowCount, c.rowCount);
        // With status 3 there was no old row, so its landing place of -1 is never used as an
        // index.
        if (top) {
            EXPECT_EQ(Rules.BubbleArray[c.topLandsAt][0], top);
        }
        // The queue rows fill the top, the first of them lowest, and every row still alternates with the next.
        const int entering = c.status == 2 ? 2 : 3;
        // The first queue row goes in lowest: with three entering, queue row 0 lands at row 2 and
        // queue row 2 at row 0.
        for (int k = 0; k < entering; ++k) EXPECT_EQ(Rules.BubbleArray[entering - 1 - k][0], queue[k]);
        // The row count is the index of the last row, so comparing r with r + 1 stops at that row
        // and does not touch an empty one.
        for (int r = 0; r < c.rowCount; ++r) {
            EXPECT_NE(Rules.BubbleArray[r][0]->IsIdentitation(), Rules.BubbleArray[r + 1][0]->IsIdentitation());
        }
        // The queue was filled up again and still continues the pattern above the new top row.
        EXPECT_NE(Rules.ForwardArray[0][0]->IsIdentitation(), Rules.BubbleArray[0][0]->IsIdentitation());
    }
}

// The first call draws two colours, one to shoot and one to follow, while the prop ball takes no
// draw. A later call moves the waiting bubble up and draws just its successor; a further draw
// would throw.
TEST_F(BubbleRulesTest, ShooterBubblesAreMadeOnceAndThenMoveUp) {
    Script({2, 4, 5});
    Rules.ProduceBubbleBottom();
    EXPECT_EQ(Screen.Creates, 3);
    EXPECT_EQ(Rules.EmissionBubble->BubbleType(), 2);
    EXPECT_EQ(Rules.PrepareBubble->BubbleType(), 4);
    EXPECT_EQ(Rules.PropBubble->BubbleType(), BubbleBase::PropBall);
    const BubblePtr next = Rules.PrepareBubble;
    Rules.ProduceBubbleBottom();
    // The waiting bubble itself becomes the one to shoot and changes its state; no new one is made
    // for that place.
    EXPECT_EQ(Rules.EmissionBubble, next);
    EXPECT_EQ(next->BubbleState(), BState::Emission);
    EXPECT_EQ(Rules.PrepareBubble->BubbleType(), 5);
    EXPECT_EQ(Screen.Refreshes, 1);
}

// Lists are compared in order: left and right in the same row, then the row above, then the row
// below. A plain row touches columns c - 1 and c above and below, an indented one c and c + 1, and
// places outside the board are left out.
TEST(BubbleNeighbours, EdgesHaveFewerAndIndentedRowsLeanRight) {
    const auto cells = [](int r, int c, bool indented) {
        std::vector<std::pair<int, int>> out;
        for (const Node& n : BubbleControl::Neighbours(r, c, indented)) out.emplace_back(n.RowNum, n.ColumnNum);
        return out;
    };
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(cells(0, 0, false), (Cells{{0, 1}, {1, 0}}));
    EXPECT_EQ(cells(1, 3, true), (Cells{{1, 2}, {1, 4}, {0, 3}, {0, 4}, {2, 3}, {2, 4}}));
    EXPECT_EQ(cells(11, 7, false), (Cells{{11, 6}, {10, 6}, {10, 7}}));
    // An indented row at both walls: its first bubble reaches column 0 above and below, its last column 7.
    EXPECT_EQ(cells(5, 0, true), (Cells{{5, 1}, {4, 0}, {4, 1}, {6, 0}, {6, 1}}));
    // Column 7 of an indented row is listed although no bubble can be there, so a caller has to
    // expect an empty cell among the neighbours.
    EXPECT_EQ(cells(5, 6, true), (Cells{{5, 5}, {5, 7}, {4, 6}, {4, 7}, {6, 6}, {6, 7}}));
    EXPECT_EQ(cells(4, 0, false), (Cells{{4, 1}, {3, 0}, {5, 0}}));
}

}  // namespace
}  // namespace tuvo

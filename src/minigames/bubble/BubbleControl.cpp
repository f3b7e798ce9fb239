/*
 * Deals a hexagonal board with a three-row queue above it, and works out what a landed bubble
 * bursts, what then falls and what the step scores. CalculateRemoveBubble runs a step: it gathers
 * burst cells in BubbleSameType and Count, bombs and coins in their lists and falling cells in
 * SequenseNodeList, then scores them and calls the window, which reads the same members.
 * ProduceBubbleTop moves queue rows onto the board and refills the queue before it tells the
 * window.
 */
#include "minigames/bubble/BubbleControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace tuvo {

void BubbleBase::UpdateBubbleInfo(int row, int column) {
    m_row = row;
    m_column = column;
}

void BubbleBase::UpdateBubbleInfo(int row, int column, bool isIdentitation, BState state) {
    UpdateBubbleInfo(row, column);
    m_isIdentitation = isIdentitation;
    m_bubbleState = state;
}

BubbleControl& BubbleControl::Instance() {
    static BubbleControl instance;
    return instance;
}

BubbleControl::BubbleControl() : Draw([](int min, int max) { return engine::Random::Range(min, max + 1); }) {}

BubblePtr BubbleControl::At(int row, int column) const {
    return OnBoard(row, column) ? BubbleArray[row][column] : nullptr;
}

std::vector<Node> BubbleControl::Neighbours(int row, int column, bool isIdentitation) {
    // The rows above and below are offset by half a bubble, so the shift picks their columns: cell
    // (2, 3) touches columns 2 and 3 there when its row is not indented, 3 and 4 when it is.
    const int i = isIdentitation ? 1 : 0;
    const std::array<Node, 6> all{{{row, column - 1},
                                   {row, column + 1},
                                   {row - 1, column + i - 1},
                                   {row - 1, column + i},
                                   {row + 1, column + i - 1},
                                   {row + 1, column + i}}};
    std::vector<Node> found;
    for (const Node& node : all) {
        if (OnBoard(node.RowNum, node.ColumnNum)) found.push_back(node);
    }
    return found;
}

void BubbleControl::Init() {
    BubbleScoreNum = 0;
    BubbleCoinNum = 0;
    InitProduceScreenBubble();
}

void BubbleControl::ClearBubbleData() {
    StartFlag = false;
    Count = 0;
    ConnectCount = 0;
    CurrentRowCount = 0;
    RetractFlag = -1;
    IsTopIdentitation = false;
    CoinVariableProbabity = CoinRowProbability;
    EmissionBubble = PrepareBubble = PropBubble = nullptr;
    for (auto& row : BubbleArray) row.fill(nullptr);
    for (auto& row : ForwardArray) row.fill(nullptr);
    MarkArry = {};
    BubbleSameType = {};
    ConnectionNode = {};
}

void BubbleControl::InitProduceScreenBubble() {
    ClearBubbleData();
    // RetractFlag is the parity of the indented rows: 0 indents rows 0 and 2, 1 indents rows 1 and
    // 3.
    RetractFlag = Draw(0, 1);
    for (int n = 0; n < RowNum; ++n) {
        const bool indented = n % 2 == RetractFlag;
        CoinProbability(indented);
        BombProbability(indented);
        FillRow(BubbleArray[n], n, indented);
    }
    CurrentRowCount = RowNum - 1;
    // Must be set before the queue is made, because GenerateQueueRow flips it to get the
    // indentation of the next row up.
    IsTopIdentitation = RetractFlag == 0;
    AdvancleBubble(3);
}

void BubbleControl::FillRow(std::array<BubblePtr, MaxColumn>& row, int rowNumber, bool isIdentitation) {
    for (int c = 0; c < ColumnNum; ++c) {
        row[c] = nullptr;
        if (c == MaxColumn - 1 && isIdentitation) break;
        int type = 0;
        if (c == CoinColumnIndex1 || c == CoinColumnIndex2) {
            type = BubbleBase::Coin;
        } else if (c == BombColumnIndex) {
            type = BubbleBase::Bomb;
        } else {
            type = RandomColour();
        }
        row[c] = std::make_shared<BubbleBase>(type, rowNumber, c, isIdentitation, BState::Finish);
    }
}

// Chooses the coin columns of the next row, -1 for none. Each miss adds 20 to the chance, so from
// 30 it goes to 50, 70, 90 and 110, where a draw of at most 100 cannot miss. A hit keeps the
// raised chance unless it has passed 99.
void BubbleControl::CoinProbability(bool isDentity) {
    const int n = isDentity ? 7 : 8;
    CoinColumnIndex1 = CoinColumnIndex2 = -1;
    if (Draw(0, 100) > CoinVariableProbabity) {
        CoinVariableProbabity += CoinIntervalProbiltity;
        return;
    }
    const int second = Draw(0, 100);
    CoinColumnIndex1 = Draw(0, n - 1);
    if (second <= CoinColumProbability) {
        do {
            CoinColumnIndex2 = Draw(0, n - 1);
        } while (CoinColumnIndex2 == CoinColumnIndex1);
    }
    if (CoinVariableProbabity > 99) CoinVariableProbabity = CoinRowProbability;
}

// Must follow CoinProbability for the same row, because the bomb avoids the coin columns just
// drawn. Those are two at most, so the redraw finds another.
void BubbleControl::BombProbability(bool isDentity) {
    const int n = isDentity ? 7 : 8;
    BombColumnIndex = -1;
    if (Draw(0, 100) > BombRowProbability) return;
    do {
        BombColumnIndex = Draw(0, n - 1);
    } while (BombColumnIndex == CoinColumnIndex1 || (CoinColumnIndex2 != -1 && BombColumnIndex == CoinColumnIndex2));
}

// Queue row 0 lies next to the board and gets row number -1, queue row 2 gets -3. Rows are
// generated from the bottom up, as each call flips the indentation.
void BubbleControl::GenerateQueueRow(int k) {
    IsTopIdentitation = !IsTopIdentitation;
    CoinProbability(IsTopIdentitation);
    BombProbability(IsTopIdentitation);
    FillRow(ForwardArray[k], -(k + 1), IsTopIdentitation);
}

// Makes up for the queue rows that ProduceBubbleTop took: one for status 0, two for status 2,
// three for 1 and 3. Rows that stay move down first and new ones go on top, which keeps the
// indentation alternating.
void BubbleControl::AdvancleBubble(int status) {
    // Queue row `to` takes the bubbles of queue row `from`, columns kept.
    const auto take = [this](int to, int from) {
        for (int c = 0; c < MaxColumn; ++c) {
            ForwardArray[to][c] = ForwardArray[from][c];
            if (ForwardArray[to][c]) ForwardArray[to][c]->UpdateBubbleInfo(-(to + 1), c);
        }
    };
    switch (status) {
        case 0:
            take(0, 1);
            take(1, 2);
            GenerateQueueRow(2);
            return;
        case 2:
            take(0, 2);
            GenerateQueueRow(1);
            GenerateQueueRow(2);
            return;
        default:
            for (int k = 0; k < AdvanceRow; ++k) GenerateQueueRow(k);
            return;
    }
}

// Status 0 pushes the board down one row; 1 and 2 are the number of rows left and 3 means an empty
// board, as CheckAllRemove returns them. Any other status changes nothing and the window is not
// told.
void BubbleControl::ProduceBubbleTop(int status) {
    const auto boardFrom = [this](int to, int from) {
        for (int c = 0; c < MaxColumn; ++c) {
            BubbleArray[to][c] = BubbleArray[from][c];
            BubbleArray[from][c] = nullptr;
            if (BubbleArray[to][c]) BubbleArray[to][c]->UpdateBubbleInfo(to, c);
        }
    };
    const auto queueTo = [this](int to, int k) {
        for (int c = 0; c < MaxColumn; ++c) {
            BubbleArray[to][c] = ForwardArray[k][c];
            ForwardArray[k][c] = nullptr;
            if (BubbleArray[to][c]) BubbleArray[to][c]->UpdateBubbleInfo(to, c);
        }
    };
    switch (status) {
        case 0:
            // A bottom row pushed past the board's last row is gone; the line ends the run long before.
            BubbleArray[MaxRow - 1].fill(nullptr);
            // From the bottom up, so that a row has moved before the one above overwrites it.
            for (int r = MaxRow - 2; r >= 0; --r) boardFrom(r + 1, r);
            queueTo(0, 0);
            CurrentRowCount = std::min(CurrentRowCount + 1, MaxRow - 1);
            AdvancleBubble(0);
            break;
        case 1:
            boardFrom(3, 0);
            for (int k = 0; k < AdvanceRow; ++k) queueTo(2 - k, k);
            CurrentRowCount = 3;
            AdvancleBubble(1);
            break;
        case 2:
            boardFrom(3, 1);
            boardFrom(2, 0);
            queueTo(1, 0);
            queueTo(0, 1);
            CurrentRowCount = 3;
            AdvancleBubble(2);
            break;
        case 3:
            for (int k = 0; k < AdvanceRow; ++k) queueTo(2 - k, k);
            CurrentRowCount = 2;
            AdvancleBubble(3);
            break;
        default: return;
    }
    // Told last, because the window rebuilds its queue from ForwardArray and reads
    // CurrentRowCount, which must both be in their new state.
    if (BubbleWin) BubbleWin->ProduceBubbleItemTop(status);
}

void BubbleControl::ProduceBubbleBottom() {
    // A new board has neither shooter bubble, so both are made here with the prop ball. They must
    // exist before the window's Create calls read them.
    if (!EmissionBubble && !PrepareBubble) {
        EmissionBubble = std::make_shared<BubbleBase>(RandomColour(), 0, 0, false, BState::Emission);
        PrepareBubble = std::make_shared<BubbleBase>(RandomColour(), 0, 0, false, BState::Prepare);
        PropBubble = std::make_shared<BubbleBase>(BubbleBase::PropBall, 0, 0, false, BState::Prop);
        if (!BubbleWin) return;
        BubbleWin->CreatePropBubble();
        BubbleWin->CreateEmissionBubble();
        BubbleWin->CreatePrepareBubble();
        return;
    }
    EmissionBubble = PrepareBubble;
    if (EmissionBubble) EmissionBubble->SetBubbleState(BState::Emission);
    PrepareBubble = std::make_shared<BubbleBase>(RandomColour(), 0, 0, false, BState::Prepare);
    if (BubbleWin) BubbleWin->RefreshPrepareBubble();
}

void BubbleControl::NewPropBubble() {
    PropBubble = std::make_shared<BubbleBase>(BubbleBase::PropBall, 0, 0, false, BState::Prop);
}

void BubbleControl::FillBubbleBase(int row, int column, bool isIdentitation, const BubblePtr& bubble, BState state) {
    bubble->UpdateBubbleInfo(row, column, isIdentitation, state);
    BubbleArray[row][column] = bubble;
}

// With something in row 0, a CurrentRowCount of 0 gives 1, 1 gives 2 and more gives NoRefill. An
// empty row 0 gives 3, as nothing can hang below it once the loose bubbles have fallen.
int BubbleControl::CheckAllRemove() const {
    for (const BubblePtr& bubble : BubbleArray[0]) {
        if (bubble) return CurrentRowCount > 1 ? NoRefill : CurrentRowCount + 1;
    }
    return 3;
}

// Runs one step. A colour bubble resets Count and searches for its group; a prop ball relies on
// the caller having put the struck cell in BubbleSameType[0] and the number of cells to burst in
// Count.
void BubbleControl::CalculateRemoveBubble(const BubblePtr& bubble) {
    BombBoundList.clear();
    BombBubbleList.clear();
    GoldCoinBubbleList.clear();
    if (bubble->BubbleType() == BubbleBase::PropBall) {
        const Node touched = BubbleSameType[0];
        const BubblePtr hit = At(touched.RowNum, touched.ColumnNum);
        if (!hit) return;
        if (hit->BubbleType() == BubbleBase::Bomb || hit->BubbleType() == BubbleBase::Coin) {
            (hit->BubbleType() == BubbleBase::Bomb ? BombBubbleList : GoldCoinBubbleList).push_back(hit);
            // ReallyNormalRemoveBubble adds this bomb or coin through AppendBurst; without the
            // reset its cell would be counted twice.
            Count = 0;
            Empty(*hit);
        }
        ReallyNormalRemoveBubble();
        QueryBubbleSuspended();
        GetCurrentRow(*bubble);
        CalculateScor();
        if (BubbleWin) BubbleWin->DestroyBubble(false);
        return;
    }
    Count = 0;
    MarkArry = {};
    BubbleSameType = {};
    DfsRemoveBubble(*bubble);
    // The bubble itself is counted when the search comes back to it from a neighbour: a lone
    // bubble gives 0, a pair gives 2 and stays, three give 3 and burst.
    if (Count < 3) {
        GetCurrentRow(*bubble);
        return;
    }
    ReallyNormalRemoveBubble();
    // Sets the row where the search for loose bubbles starts, also when the bubble landed below
    // the old lowest row. It runs again afterwards because the fall may empty more rows.
    GetCurrentRow(*bubble);
    QueryBubbleSuspended();
    GetCurrentRow(*bubble);
    CalculateScor();
    if (BubbleWin) BubbleWin->DestroyBubble(true);
}

void BubbleControl::DfsRemoveBubble(const BubbleBase& bubble) {
    for (const Node& n : Neighbours(bubble.Row(), bubble.Column(), bubble.IsIdentitation())) {
        const BubblePtr next = BubbleArray[n.RowNum][n.ColumnNum];
        if (!next || next->BubbleType() != bubble.BubbleType() || MarkArry[n.RowNum][n.ColumnNum]) continue;
        BubbleSameType[Count++] = n;
        MarkArry[n.RowNum][n.ColumnNum] = 1;
        DfsRemoveBubble(*next);
    }
}

// Collects without removing. The mark, shared between calls, keeps a bomb or coin that touches two
// burst cells from being listed twice.
void BubbleControl::EliminateGoldCoinOrEliminateBomb(const BubbleBase& bubble, int type,
                                                     std::vector<BubblePtr>& bubbleList, Grid<int>& mark) {
    for (const Node& n : Neighbours(bubble.Row(), bubble.Column(), bubble.IsIdentitation())) {
        const BubblePtr next = BubbleArray[n.RowNum][n.ColumnNum];
        if (!next || next->BubbleType() != type || mark[n.RowNum][n.ColumnNum]) continue;
        mark[n.RowNum][n.ColumnNum] = 1;
        bubbleList.push_back(next);
    }
}

void BubbleControl::Empty(const BubbleBase& bubble) {
    if (OnBoard(bubble.Row(), bubble.Column())) BubbleArray[bubble.Row()][bubble.Column()] = nullptr;
}

void BubbleControl::AppendBurst(const BubbleBase& bubble) {
    Empty(bubble);
    BubbleSameType[Count++] = {bubble.Row(), bubble.Column()};
}

// Colour cells go first and gather the bombs and coins beside them; then bombs, coins and finally
// the blast are appended. The order matters: emptied cells are invisible to the blast scan, so a
// coin beside both a group and a bomb counts once.
void BubbleControl::ReallyNormalRemoveBubble() {
    Grid<int> coinMarks{}, bombMarks{}, blastMarks{};
    for (int i = 0; i < Count; ++i) {
        const Node n = BubbleSameType[i];
        const BubblePtr burst = BubbleArray[n.RowNum][n.ColumnNum];
        if (!burst) continue;
        if (burst->BubbleType() != BubbleBase::Bomb && burst->BubbleType() != BubbleBase::Coin) {
            EliminateGoldCoinOrEliminateBomb(*burst, BubbleBase::Bomb, BombBubbleList, bombMarks);
            EliminateGoldCoinOrEliminateBomb(*burst, BubbleBase::Coin, GoldCoinBubbleList, coinMarks);
        }
        BubbleArray[n.RowNum][n.ColumnNum] = nullptr;
    }
    // A bomb beside a bursting bomb goes off too, one bomb deep.
    const std::size_t found = BombBubbleList.size();
    // The list grows while it is read, so the bound is fixed beforehand and the bomb is held by
    // its own pointer in case the vector reallocates.
    for (std::size_t i = 0; i < found; ++i) {
        const BubblePtr bomb = BombBubbleList[i];
        EliminateGoldCoinOrEliminateBomb(*bomb, BubbleBase::Bomb, BombBubbleList, bombMarks);
    }
    for (const BubblePtr& bomb : BombBubbleList) AppendBurst(*bomb);
    for (const BubblePtr& coin : GoldCoinBubbleList) AppendBurst(*coin);
    if (!BombBubbleList.empty()) EliminateBombBound(blastMarks);
}

// A bomb caught here goes as a plain cell, with no blast of its own, while a caught coin joins the
// coin list. Cells are emptied after the scans are done.
void BubbleControl::EliminateBombBound(Grid<int>& mark) {
    for (const BubblePtr& bomb : BombBubbleList) {
        for (const Node& n : Neighbours(bomb->Row(), bomb->Column(), bomb->IsIdentitation())) {
            const BubblePtr next = BubbleArray[n.RowNum][n.ColumnNum];
            if (!next || mark[n.RowNum][n.ColumnNum]) continue;
            mark[n.RowNum][n.ColumnNum] = 1;
            BombBoundList.push_back(next);
            if (next->BubbleType() == BubbleBase::Coin) GoldCoinBubbleList.push_back(next);
        }
    }
    for (const BubblePtr& victim : BombBoundList) AppendBurst(*victim);
}

void BubbleControl::InitCennectBubble() {
    ConnectCount = 0;
    MarkArry = {};
    ConnectionNode = {};
}

// Looks for a way to row 0. On false, ConnectionNode holds the complete loose cluster; on true the
// search stopped early, so the record may be partial and must not be used.
bool BubbleControl::DfsIsConnection(const BubbleBase& bubble) {
    ConnectionNode[ConnectCount++] = {bubble.Row(), bubble.Column()};
    if (bubble.Row() == 0) return true;
    for (const Node& n : Neighbours(bubble.Row(), bubble.Column(), bubble.IsIdentitation())) {
        const BubblePtr next = BubbleArray[n.RowNum][n.ColumnNum];
        if (!next || MarkArry[n.RowNum][n.ColumnNum]) continue;
        MarkArry[n.RowNum][n.ColumnNum] = 1;
        if (DfsIsConnection(*next)) return true;
    }
    return false;
}

// Marks are reset for each start, so a loose cluster is removed whole when its first cell is met.
// Falling bombs and coins join the lists for the score but do not explode, and Count leaves them
// out.
void BubbleControl::QueryBubbleSuspended() {
    SequenseNodeList.clear();
    InitCennectBubble();
    for (int r = CurrentRowCount; r >= 0; --r) {
        for (int c = 0; c < MaxColumn; ++c) {
            const BubblePtr start = BubbleArray[r][c];
            if (!start) continue;
            InitCennectBubble();
            MarkArry[r][c] = 1;
            if (DfsIsConnection(*start)) continue;
            for (int i = 0; i < ConnectCount; ++i) {
                const Node n = ConnectionNode[i];
                const BubblePtr loose = BubbleArray[n.RowNum][n.ColumnNum];
                if (!loose) continue;
                if (loose->BubbleType() == BubbleBase::Bomb) BombBubbleList.push_back(loose);
                if (loose->BubbleType() == BubbleBase::Coin) GoldCoinBubbleList.push_back(loose);
                BubbleArray[n.RowNum][n.ColumnNum] = nullptr;
                SequenseNodeList.push_back(n);
            }
        }
    }
}

// On an empty board nothing is assigned and CurrentRowCount keeps its value; CheckAllRemove looks
// at row 0 first and does not use it then.
void BubbleControl::GetCurrentRow(const BubbleBase& bubble) {
    if (bubble.Row() > CurrentRowCount) CurrentRowCount = std::min(bubble.Row(), MaxRow - 1);
    for (int r = CurrentRowCount; r >= 0; --r) {
        for (const BubblePtr& cell : BubbleArray[r]) {
            if (cell) {
                CurrentRowCount = r;
                return;
            }
        }
    }
}

// Three plain cells give a = 3, q = 1 and 60 points; six give q = 2, and 2 to the power 0.95 times
// 120 is cut to 231. Five cells with one bomb give a = 4, q = 1, so 80 + 100 = 180.
int BubbleControl::StepPoints(int count, int bombs, int coins) {
    const int a = count - bombs - coins;
    const int q = a / 3;
    // More falling bombs and coins than burst cells leave nothing for the group, as a pair would.
    const float group = q > 0 ? std::pow(static_cast<float>(q), 0.95f) * static_cast<float>(a) * 20.f : 0.f;
    return static_cast<int>(group + static_cast<float>(100 * bombs) + static_cast<float>(100 * coins));
}

// Must come after QueryBubbleSuspended, whose falling bombs and coins also earn 100 each, and once
// per step, since it adds to the totals.
void BubbleControl::CalculateScor() {
    const int coins = static_cast<int>(GoldCoinBubbleList.size());
    BubbleScoreNum += StepPoints(Count, static_cast<int>(BombBubbleList.size()), coins);
    BubbleCoinNum += coins;
}

}  // namespace tuvo

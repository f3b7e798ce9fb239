#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tuvo {

// Where a bubble is: on the prop button, next in the shooter, loaded, flying, or on the board or in the row queue.
enum class BState : std::int32_t { Prop = 0, Prepare = 1, Emission = 2, Move = 3, Finish = 4 };

// One bubble. The board, the row queue, the lists of a step and the bubble's view all hold it, and a view still reads
// it after it has left the board, so it is shared.
class BubbleBase {
public:
    static constexpr int Bomb = 6;
    static constexpr int Coin = 7;
    static constexpr int PropBall = 8;

    BubbleBase(int type, int row, int column, bool isIdentitation, BState state)
        : m_type(type), m_row(row), m_column(column), m_isIdentitation(isIdentitation), m_bubbleState(state) {}

    int BubbleType() const { return m_type; }
    // 0 to 11 on the board, -1 to -3 in the row queue.
    int Row() const { return m_row; }
    int Column() const { return m_column; }
    // Its row is shifted right by half a bubble.
    bool IsIdentitation() const { return m_isIdentitation; }
    BState BubbleState() const { return m_bubbleState; }
    void SetBubbleState(BState state) { m_bubbleState = state; }

    void UpdateBubbleInfo(int row, int column);
    void UpdateBubbleInfo(int row, int column, bool isIdentitation, BState state);

private:
    int m_type;
    int m_row;
    int m_column;
    bool m_isIdentitation;
    BState m_bubbleState;
};

using BubblePtr = std::shared_ptr<BubbleBase>;

struct Node {
    int RowNum = 0;
    int ColumnNum = 0;
    bool operator==(const Node&) const = default;
};

// What the board tells the screen that shows it.
class BubbleBoardWindow {
public:
    virtual ~BubbleBoardWindow() = default;
    // The rows have moved as `ProduceBubbleTop(status)` says; move the views alike.
    virtual void ProduceBubbleItemTop(int status) = 0;
    virtual void CreatePropBubble() = 0;
    virtual void CreateEmissionBubble() = 0;
    virtual void CreatePrepareBubble() = 0;
    virtual void RefreshPrepareBubble() = 0;
    // A step burst bubbles: publish the counters and play the bursts and falls, 0.1 s later when delayed.
    virtual void DestroyBubble(bool isDelay) = 0;
};

// The rules of the bubble shooter: the hexagonal board, the queue of rows waiting above it, the shooter's bubbles,
// groups, bombs, coins, the fall of what no longer hangs from the top, refills and the score. No per-frame work: the
// window's timers and the views' touches drive it.
class BubbleControl {
public:
    static constexpr int AdvanceRow = 3;
    static constexpr int MaxRow = 12;
    static constexpr int MaxColumn = 8;
    static constexpr int CoinRowProbability = 30;
    static constexpr int CoinIntervalProbiltity = 20;
    static constexpr int CoinColumProbability = 50;
    static constexpr int BombRowProbability = 10;
    // Refill statuses at or above this mean: no refill.
    static constexpr int NoRefill = 10;

    template <typename T>
    using Grid = std::array<std::array<T, MaxColumn>, MaxRow>;

    // The one board, kept from one run to the next until it is built anew.
    static BubbleControl& Instance();

    BubbleBoardWindow* BubbleWin = nullptr;
    int RowNum = 4;
    int ColumnNum = 8;
    int BubbleKindsCount = 5;
    int RetractFlag = -1;
    int BubbleScoreNum = 0;
    int BubbleCoinNum = 0;
    // The lowest row that held a bubble when last worked out.
    int CurrentRowCount = 0;
    bool StartFlag = false;
    BubblePtr EmissionBubble;
    BubblePtr PrepareBubble;
    BubblePtr PropBubble;
    int Count = 0;
    int ConnectCount = 0;
    int CoinColumnIndex1 = -1;
    int CoinColumnIndex2 = -1;
    int CoinVariableProbabity = CoinRowProbability;
    int BombColumnIndex = -1;
    bool IsTopIdentitation = false;
    Grid<int> MarkArry{};
    std::array<Node, MaxRow * MaxColumn> BubbleSameType{};
    std::array<Node, MaxRow * MaxColumn> ConnectionNode{};
    std::vector<Node> SequenseNodeList;
    std::vector<BubblePtr> BombBoundList;
    std::vector<BubblePtr> BombBubbleList;
    std::vector<BubblePtr> GoldCoinBubbleList;
    std::array<std::array<BubblePtr, MaxColumn>, AdvanceRow> ForwardArray;
    Grid<BubblePtr> BubbleArray;

    // A whole number from min to max, both included; the game's dice unless a test sets its own.
    std::function<int(int min, int max)> Draw;

    BubbleControl();

    void Init();
    void InitProduceScreenBubble();
    void ClearBubbleData();
    void CoinProbability(bool isDentity);
    void BombProbability(bool isDentity);
    void AdvancleBubble(int status);
    void ProduceBubbleTop(int status);
    void ProduceBubbleBottom();
    void FillBubbleBase(int row, int column, bool isIdentitation, const BubblePtr& bubble, BState state);
    void CalculateRemoveBubble(const BubblePtr& bubble);
    int CheckAllRemove() const;
    // A new prop ball on the button, after the last one was loaded.
    void NewPropBubble();

    // The board cell, or null when it is empty or off the board.
    BubblePtr At(int row, int column) const;
    static bool OnBoard(int row, int column) { return row >= 0 && row < MaxRow && column >= 0 && column < MaxColumn; }
    // The points of a step that burst `count` cells, of which so many bombs and coins, counting falling ones too.
    static int StepPoints(int count, int bombs, int coins);
    // The existing neighbours of a cell, in the order that every search takes them.
    static std::vector<Node> Neighbours(int row, int column, bool isIdentitation);

private:
    void ReallyNormalRemoveBubble();
    void QueryBubbleSuspended();
    void GetCurrentRow(const BubbleBase& bubble);
    void CalculateScor();
    void DfsRemoveBubble(const BubbleBase& bubble);
    void EliminateGoldCoinOrEliminateBomb(const BubbleBase& bubble, int type, std::vector<BubblePtr>& bubbleList,
                                          Grid<int>& mark);
    void EliminateBombBound(Grid<int>& mark);
    void InitCennectBubble();
    bool DfsIsConnection(const BubbleBase& bubble);

    void FillRow(std::array<BubblePtr, MaxColumn>& row, int rowNumber, bool isIdentitation);
    void GenerateQueueRow(int k);
    void AppendBurst(const BubbleBase& bubble);
    void Empty(const BubbleBase& bubble);
    int RandomColour() { return Draw(1, BubbleKindsCount); }
};

}  // namespace tuvo

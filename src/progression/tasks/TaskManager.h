#pragma once

#include "framework/Prelude.h"
#include "progression/tasks/DailyTaskID.h"

namespace tuvo {

struct TaskEntity {
    enum : int { Coins = 1, Experience = 2, Diamonds = 3 };

    int TaskID = 0;
    int CurNum = 0;
    int RewardType = 0;
    int RewardNum = 0;
    int TaskNeedNum = 0;

    void Describe(Fields& fields);
    bool IsDone() const { return CurNum >= TaskNeedNum; }
    bool IsSale() const;
};

struct AllTaskEntity {
    std::vector<TaskEntity> Data;
    // Up to 2 belong to the first puzzle, 3 to 6 to the second.
    int PieceNum = 0;
    DateTime LastTaskTime;
    int CompleteTaskNum = 0;
    bool GetPieceToday = false;
    bool GetTwoPieceReward = false;

    void Describe(Fields& fields);
};

// The daily tasks and the two puzzles that they fill. Three finished tasks earn the day's piece. Until then each is
// replaced at once; the list is filled again the next day.
class TaskManager {
public:
    static constexpr const char* PrefPath = "DailyTaskManagerEntity";
    static constexpr int MaxTaskNum = 3;
    static constexpr int GetPieceTaskNum = 3;
    static constexpr int FirstPuzzleEnd = 2;
    static constexpr int SecondPuzzleEnd = 6;

    struct PuzzleReward {
        int Coins;
        int Diamonds;
    };

    void Init() { m_record = {}; }
    // Loads the record the first time, and begins a new day when one has come.
    void DataInit();
    // A day that begins while the game runs clears the day's count at once, for a list that stands open over it.
    void OnNewDay();

    // The game reports progress. A sale that finishes its task pays at once; other tasks wait to be claimed.
    void RefreshTask(DailyTaskID id, int num) { RefreshTask(static_cast<int>(id), num); }
    void RefreshTask(int id, int num);
    // Pays a finished task and announces it. False when it is not finished.
    bool Claim(int id);
    // A finished task or puzzle waits to be claimed.
    bool CheckTaskRedPoint() const;

    bool ShowsFirstPuzzle() const;
    bool IsPieceRewardDue() const;
    PuzzleReward CurrentPuzzleReward() const;
    // Pays a finished puzzle; the money flies from this world position.
    bool GetPieceReward(Vec3 position);

    const std::vector<TaskEntity>& Tasks() const { return m_record.Data; }
    int PieceNum() const { return m_record.PieceNum; }
    int CompleteTaskNum() const { return m_record.CompleteTaskNum; }
    bool GetPieceToday() const { return m_record.GetPieceToday; }
    bool GetTwoPieceReward() const { return m_record.GetTwoPieceReward; }
    DateTime LastTaskDay() const { return m_record.LastTaskTime; }

    static int RewardForLevel(int level);

private:
    void BeginDay();
    void CreateTask(int notThisId = 0);
    int EarnPiece();
    TaskEntity* Find(int id);
    void AnnounceRedPoint() const;
    void SaveData() const;

    AllTaskEntity m_record;
    bool m_dataInit = false;
};

}  // namespace tuvo

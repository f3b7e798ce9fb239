#pragma once

#include "world/roles/RoleEntity.h"

namespace tuvo {

class ShowTask;
struct RoleTaskTable;

// The wish that one of the player's roles carries in its bubble. A new one is rolled at fixed intervals, by a clock
// that stands still while the bubble is hidden.
class RoleTaskControl : public Behaviour {
public:
    // Restores the saved task while it is fresh, else rolls one.
    void init(const RoleEntity& saved);
    void SaveData();

    void ShowCurTask(tuvo::TaskType type, const RoleTaskTable* table);
    void CreatNormalTask();
    void ShowTask(bool b);
    // Ends the task; the next comes with the next roll.
    void Complete();
    // Stops the rolls.
    void CancelTask() { CancelCall("CheckTime"); }

    void RunToPlay(Vec3 dis, int id);
    void GetGiftHappy();

    // A request for goods that suits the level; null when the table is empty.
    static const RoleTaskTable* DrawRow(int level);
    // The percentage of rolls that give a play task, and as many a race.
    static int PastimeChance(int level);
    static void Pay(RewardType type, int amount);

    int RoleID = 0;
    tuvo::TaskType TaskType = TaskType::None;
    const RoleTaskTable* CurTable = nullptr;
    RewardType RaceReward = RewardType::Gold;
    std::int64_t LastFreshTime = 0;

private:
    void CheckTime();
    void CreatRandomTask();
    void ShowRow(const RoleTaskTable& row);

    std::int64_t m_CurTime = 0;
    int m_TaskFreshTime = 0;
    bool m_IsCheckTime = false;
    Ref<tuvo::ShowTask> m_ShowTask;
};

}  // namespace tuvo

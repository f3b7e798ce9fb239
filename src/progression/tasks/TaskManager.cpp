/*
 * Keeps the daily tasks and the puzzle pieces they earn in one saved record. Progress comes in
 * through RefreshTask, Claim pays a finished task and may add a piece, and GetPieceReward pays a
 * full puzzle. RefreshTask and Claim first call DataInit, which loads the record once and rolls it
 * over to a new day. Both paying methods save the changed record before they pay, and announce the
 * red point after it.
 */
#include "progression/tasks/TaskManager.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "pet/CurrentScene.h"
#include "pet/MainGameLogic.h"
#include "platform/SDKManager.h"
#include "progression/guide/GuideManager.h"
#include "progression/rewards/RewardOverlay.h"
#include "progression/tasks/TaskCompleteWindow.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr int BestPaidLevel = 17;
constexpr int FlyingIcons = 8;

// The share task is left out of the draw only when the platform's setting is exactly "false";
// another value keeps it in.
bool CanBeDone(const DailyTaskTable& row) {
    switch (static_cast<DailyTaskID>(row.ID)) {
        case DailyTaskID::ShareGame:
            return Main::Instance->SDKManager->GetMetaValue("VORNAPIX_SHARE_TOGGLE") != "false";
        default: return true;
    }
}

// A RewardType outside the three cases, such as the default 0, pays nothing.
void Pay(const TaskEntity& task) {
    switch (task.RewardType) {
        case TaskEntity::Coins: return Main::Instance->PurchaseManager->BuyCoin(task.RewardNum);
        case TaskEntity::Diamonds: return Main::Instance->PurchaseManager->BuyDiamond(task.RewardNum);
        case TaskEntity::Experience: Main::Instance->MainGameLogic->ApplyXpChange(task.RewardNum, true); return;
    }
}

// Only the show: GetPieceReward has already paid the money. Outdoors the given position is not
// used, and fixed screen points take its place.
void FlyReward(TaskManager::PuzzleReward reward, Vec3 position) {
    const bool outdoors = IsOutdoors();
    const Vec3 coinsFrom = outdoors ? RewardOverlay::StartAtScreen({300, 200}) : position;
    const Vec3 diamondsFrom = outdoors ? RewardOverlay::StartAtScreen({270, 140}) : position + Vec3(-0.2f, -0.3f, 0);
    RewardOverlay::FlyMoney(ItemId::Coin, reward.Coins, FlyingIcons, coinsFrom);
    RewardOverlay::FlyMoney(ItemId::Diamond, reward.Diamonds, FlyingIcons, diamondsFrom);
}

}  // namespace

void TaskEntity::Describe(Fields& fields) {
    fields.Add("TaskID", TaskID)
        .Add("CurNum", CurNum)
        .Add("RewardType", RewardType)
        .Add("RewardNum", RewardNum)
        .Add("TaskNeedNum", TaskNeedNum);
}

// Relies on the sale IDs standing together in DailyTaskID: an ID placed between these two counts
// as a sale and is claimed without a tap.
bool TaskEntity::IsSale() const {
    return TaskID >= static_cast<int>(DailyTaskID::SellWheat) && TaskID <= static_cast<int>(DailyTaskID::SellRoastMeat);
}

void AllTaskEntity::Describe(Fields& fields) {
    fields.Add("Data", Data)
        .Add("PieceNum", PieceNum)
        .Add("LastTaskTime", LastTaskTime)
        .Add("CompleteTaskNum", CompleteTaskNum)
        .Add("GetPieceToday", GetPieceToday)
        .Add("GetTwoPieceReward", GetTwoPieceReward);
}

void TaskManager::DataInit() {
    if (!std::exchange(m_dataInit, true)) m_record = UserPrefs::GetXml(PrefPath, AllTaskEntity());
    if (ServiceTime::IsNewDaySince(m_record.LastTaskTime)) return BeginDay();
    if (ServiceTime::KeepDayStampNotAfterNow(m_record.LastTaskTime)) SaveData();
}

// Before the first load there is nothing to roll over; the first DataInit does that itself.
void TaskManager::OnNewDay() {
    if (!m_dataInit) return;
    DataInit();
    AnnounceRedPoint();
}

// Tasks still open from yesterday stay, with their progress, and so do the pieces. With one task
// left over, CreateTask adds two.
void TaskManager::BeginDay() {
    m_record.LastTaskTime = ServiceTime::CurTime();
    m_record.CompleteTaskNum = 0;
    m_record.GetPieceToday = false;
    CreateTask();
    SaveData();
}

void TaskManager::CreateTask(int notThisId) {
    const int level = Main::Instance->MainGameLogic->Level();
    std::vector<const DailyTaskTable*> candidates;
    for (const DailyTaskTable& row : Main::Instance->TableManager->GetTable<DailyTaskTable>()) {
        // An ID may stand in the list only once, because Find and Claim know a task by its ID
        // alone.
        if (row.Level <= level && row.ID != notThisId && !Find(row.ID) && CanBeDone(row)) candidates.push_back(&row);
    }
    // The list stays shorter than three when the level allows too few tasks.
    while (m_record.Data.size() < MaxTaskNum && !candidates.empty()) {
        const DailyTaskTable* row = Random::Pick(candidates);
        std::erase(candidates, row);
        // The upper end is exclusive, so this draws 1 or 2, coins or experience, and not diamonds.
        const int rewardType = Random::Range(TaskEntity::Coins, TaskEntity::Experience + 1);
        m_record.Data.push_back({row->ID, 0, rewardType, RewardForLevel(level), row->TargetNum});
    }
}

// Grows with level^0.8 and is rounded to tens. Level 10: 6.31 * 10 gives 63, then 68 / 10 * 10 =
// 60. Level 17 gives 96, so 100, and higher levels get the same.
int TaskManager::RewardForLevel(int level) {
    const long amount = std::lround(std::pow(std::min(level, BestPaidLevel), 0.8) * 10);
    return static_cast<int>((amount + 5) / 10 * 10);
}

void TaskManager::RefreshTask(int id, int num) {
    // What the tutorial makes the player do is not their own achievement, and it allows no experience.
    if (num <= 0 || GuideManager::Instance().IsGuiding()) return;
    DataInit();
    TaskEntity* task = Find(id);
    if (!task || task->IsDone()) return;

    // Stops at the target: at 4 of 5, a report of 3 adds 1.
    task->CurNum += std::min(num, task->TaskNeedNum - task->CurNum);
    SaveData();
    // Claim refuses a sale that is not finished yet. When it succeeds it erases the entry, so the
    // task pointer must not be used after this.
    if (task->IsSale()) Claim(id);
    AnnounceRedPoint();
}

bool TaskManager::Claim(int id) {
    DataInit();
    const TaskEntity* open = Find(id);
    if (!open || !open->IsDone()) return false;

    // A copy, because the erase below invalidates the pointer, while Pay and the window still need
    // the task.
    const TaskEntity task = *open;
    std::erase_if(m_record.Data, [id](const TaskEntity& other) { return other.TaskID == id; });
    ++m_record.CompleteTaskNum;
    const int piece = EarnPiece();
    // The first two claims of a day bring a new task, the third does not. The claimed ID has left
    // the list, so it is passed on to keep the same task from coming straight back.
    if (m_record.CompleteTaskNum < GetPieceTaskNum) CreateTask(id);
    SaveData();

    Pay(task);
    AnnounceRedPoint();
    WindowManager::OpenWindow(WindowType::CompleteTaskWindow, {TaskCompleteType::TaskComplete, task, piece});
    return true;
}

// The new piece's number, or 0. A finished puzzle takes no more until it is claimed.
int TaskManager::EarnPiece() {
    if (m_record.CompleteTaskNum < GetPieceTaskNum || m_record.GetPieceToday || IsPieceRewardDue()) return 0;
    m_record.GetPieceToday = true;
    return ++m_record.PieceNum;
}

bool TaskManager::CheckTaskRedPoint() const {
    return IsPieceRewardDue() || std::ranges::any_of(m_record.Data, &TaskEntity::IsDone);
}

void TaskManager::AnnounceRedPoint() const {
    Main::Instance->EventBus->FireEvent(EventId::DAY_TASK_STATE_CHANGE, CheckTaskRedPoint());
}

// Two pieces can mean a full first puzzle or a second one just begun; GetTwoPieceReward tells them
// apart.
bool TaskManager::ShowsFirstPuzzle() const {
    return PieceNum() < FirstPuzzleEnd || (PieceNum() == FirstPuzzleEnd && !GetTwoPieceReward());
}

bool TaskManager::IsPieceRewardDue() const {
    return PieceNum() >= (ShowsFirstPuzzle() ? FirstPuzzleEnd : SecondPuzzleEnd);
}

TaskManager::PuzzleReward TaskManager::CurrentPuzzleReward() const {
    return ShowsFirstPuzzle() ? PuzzleReward{1888, 88} : PuzzleReward{4888, 188};
}

bool TaskManager::GetPieceReward(Vec3 position) {
    if (!IsPieceRewardDue()) return false;
    // Must be read before the next two lines, which switch to the second puzzle and so to its
    // larger reward.
    const PuzzleReward reward = CurrentPuzzleReward();
    m_record.GetTwoPieceReward = true;
    // The first puzzle already stands at 2. The second falls from 6 back to 2, so it can be filled
    // again with four new pieces.
    m_record.PieceNum = FirstPuzzleEnd;
    // Today's tasks may have been finished while the full puzzle had no room for their piece.
    EarnPiece();
    SaveData();

    Main::Instance->PurchaseManager->BuyCoin(reward.Coins);
    Main::Instance->PurchaseManager->BuyDiamond(reward.Diamonds);
    FlyReward(reward, position);
    AnnounceRedPoint();
    return true;
}

// The pointer leads into the list and holds only until a task is added or erased.
TaskEntity* TaskManager::Find(int id) {
    const auto found = std::ranges::find(m_record.Data, id, &TaskEntity::TaskID);
    return found == m_record.Data.end() ? nullptr : &*found;
}

void TaskManager::SaveData() const {
    UserPrefs::SetXml(PrefPath, m_record);
    UserPrefs::SaveDelayed();
}

}  // namespace tuvo

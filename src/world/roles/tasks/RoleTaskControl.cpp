/*
 * Decides what a role wishes for and keeps its bubble in step. A saved task is restored or a new
 * one rolled; either way ShowCurTask stores the type and table row and then has the bubble draw
 * them. A clock ticking once a second brings the next roll, and rolls and completions are saved
 * through the role manager. Completing a task leaves the time of the last roll alone, so the next
 * wish keeps its schedule.
 */
#include "world/roles/tasks/RoleTaskControl.h"

#include "core/GameConfig.h"
#include "core/Main.h"
#include "data/resources/PrefabPathInfo.h"
#include "data/resources/ResourceMgr.h"
#include "data/tables/FarmTables.h"
#include "data/tables/TableManager.h"
#include "economy/PurchaseManager.h"
#include "farm/park/ParkControl.h"
#include "net/ServiceTime.h"
#include "pet/MainGameLogic.h"
#include "world/roles/PetRoleManager.h"
#include "world/roles/RoleActionControl.h"
#include "world/roles/tasks/ShowTask.h"

namespace tuvo {

REGISTER_BEHAVIOUR(RoleTaskControl);

void RoleTaskControl::init(const RoleEntity& saved) {
    m_IsCheckTime = true;
    m_CurTime = ServiceTime::CurUnixTime();
    // Turns minutes into seconds, to compare with Unix time: a span of 30 becomes 1800.
    m_TaskFreshTime = Main::Instance->GameConfig->GetPetWorkSpan() * 60;
    RoleID = saved.RoleID;
    TaskType = saved.TaskType;
    LastFreshTime = saved.TaskRefreshTime;
    RaceReward = saved.RaceTaskReward == RewardType{} ? RewardType::Gold : saved.RaceTaskReward;

    // With a span of 1800 seconds, a task aged 1799 is restored and one aged 1800 is replaced.
    if (m_CurTime - LastFreshTime >= m_TaskFreshTime) {
        CreatRandomTask();
    } else if (TaskType == TaskType::GoldTask || TaskType == TaskType::ExpTask) {
        const RoleTaskTable* row = Main::Instance->TableManager->GetTableData<RoleTaskTable>(saved.TaskID);
        // The saved row may no longer be in the table; then another request for goods takes its
        // place.
        row ? ShowRow(*row) : CreatNormalTask();
    } else if (TaskType != TaskType::None) {
        ShowCurTask(TaskType, nullptr);
    }
    // Drops the timer of an earlier init, so that the clock does not tick twice a second.
    CancelTask();
    CallRepeatedly("CheckTime", 1, 1, {this, &RoleTaskControl::CheckTime});
}

void RoleTaskControl::SaveData() { Main::Instance->PetRoleManager->SaveRoleData(RoleID, Object()); }

void RoleTaskControl::CheckTime() {
    // The flag is tested first, so the time moves on only while it is set.
    if (m_IsCheckTime && ++m_CurTime - LastFreshTime > m_TaskFreshTime) CreatRandomTask();
}

int RoleTaskControl::PastimeChance(int level) {
    // Falls as the level rises and stops at 30: level 0 gives 43, level 10 gives 33, and from
    // level 15 the floor holds.
    return static_cast<int>(std::max(0.3f, std::pow(0.43f, std::pow(1.025f, static_cast<float>(level)))) * 100);
}

void RoleTaskControl::CreatRandomTask() {
    // Leaves before the time is stamped, so a due roll is tried again at the next tick.
    if (Main::Instance->PetRoleManager->NewBeeMode()) return;
    LastFreshTime = m_CurTime = ServiceTime::CurUnixTime();
    const bool parkWorks = !ParkControl::Instance().GetKursaaDeviceID().empty();
    const int chance = parkWorks ? PastimeChance(Main::Instance->MainGameLogic->Level()) : 0;
    const int draw = Random::Range(1, 101);
    // With a chance of 30, draws of 1 to 29 give play, 30 to 59 a race and the rest a request for
    // goods. Without a ride in the park the chance is 0, and goods are all that can come up.
    if (draw < chance) {
        ShowCurTask(TaskType::PlayTask, nullptr);
    } else if (draw < 2 * chance) {
        ShowCurTask(TaskType::RaceTask, nullptr);
        RaceReward = Random::Range(1, 3) == 1 ? RewardType::Gold : RewardType::Exp;
    } else {
        CreatNormalTask();
    }
    // Comes last, so that the race's reward is saved too.
    SaveData();
}

// Relies on rows sorted by level, with SumWeight as the running total of Weight. With weights 10,
// 20 and 30 and a level that reaches the second row, the limit is 30; a draw of 25 drops to 15,
// then to -5, and picks the second row.
const RoleTaskTable* RoleTaskControl::DrawRow(int level) {
    const auto& rows = Main::Instance->TableManager->GetTable<RoleTaskTable>();
    if (rows.Count() == 0) return nullptr;
    const auto locked = std::ranges::find_if(rows, [&](const RoleTaskTable& row) { return row.Level > level; });
    int limit = (locked == rows.begin() ? locked : locked - 1)->SumWeight;
    if (limit == 0) limit = (rows.end() - 1)->SumWeight;

    int draw = Random::Range(1, std::max(limit, 1));
    for (const RoleTaskTable& row : rows) {
        if ((draw -= row.Weight) <= 0) return &row;
    }
    return &*rows.begin();
}

void RoleTaskControl::CreatNormalTask() {
    const RoleTaskTable* row = DrawRow(Main::Instance->MainGameLogic->Level());
    row ? ShowRow(*row) : ShowCurTask(TaskType::None, nullptr);
}

void RoleTaskControl::ShowRow(const RoleTaskTable& row) {
    ShowCurTask(RewardType(row.RewardType) == RewardType::Exp ? TaskType::ExpTask : TaskType::GoldTask, &row);
}

void RoleTaskControl::ShowCurTask(tuvo::TaskType type, const RoleTaskTable* table) {
    // The bubble is cloned at the first task and reused after that. Type and row must be set
    // before its init, which reads the type back from here.
    if (!m_ShowTask) m_ShowTask = ResourceMgr::LoadAsset(ItemViewId::RoleTask)->Clone(Object())->Get<tuvo::ShowTask>();
    TaskType = type;
    CurTable = table;
    m_ShowTask->init(this);
    if (RoleID == RoleId::Tall) m_ShowTask->SetBackGroundPos();
}

void RoleTaskControl::ShowTask(bool b) {
    if (!m_ShowTask) return;
    m_ShowTask->SetShown(b && TaskType != TaskType::None);
    // Hiding the bubble also stops the clock, so a wish cannot be replaced unseen.
    m_IsCheckTime = b;
}

void RoleTaskControl::Complete() {
    ShowCurTask(TaskType::None, nullptr);
    SaveData();
}

void RoleTaskControl::RunToPlay(Vec3 dis, int id) {
    Object().Get<RoleActionControl>()->SwitchToState(RoleStateType::Run, {dis, RoleRunType::RoleRunToPlay, id});
}

void RoleTaskControl::GetGiftHappy() { Object().Get<RoleActionControl>()->GetGift(); }

void RoleTaskControl::Pay(RewardType type, int amount) {
    if (type == RewardType::Gold) Main::Instance->PurchaseManager->BuyCoin(amount);
    if (type == RewardType::Exp) Main::Instance->MainGameLogic->ApplyXpChange(amount, true);
    if (type == RewardType::Diamond) Main::Instance->PurchaseManager->BuyDiamond(amount);
}

}  // namespace tuvo

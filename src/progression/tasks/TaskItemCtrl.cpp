/*
 * Runs one row of the daily task list, whose single button claims, sells or leads the player to
 * the task. Init copies the task and looks up its table row, then shows the button that fits. A
 * press decides again from that copy and the barn's present stock, then refreshes the whole
 * window, which runs Init on the rows anew.
 */
#include "progression/tasks/TaskItemCtrl.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/TableManager.h"
#include "farm/barn/BarnManager.h"
#include "framework/GameLog.h"
#include "progression/tasks/DailyTaskWindow.h"

namespace tuvo {
namespace {

GameAction GoAction(DailyTaskID task) {
    switch (task) {
        case DailyTaskID::VisitFriend: return GameAction::OpenFriendWindow;
        case DailyTaskID::OpenDressRoom: return GameAction::OpenWardrobe;
        case DailyTaskID::ShareGame: return GameAction::OpenShareWindow;
        case DailyTaskID::Eat: return GameAction::OpenKitchen;
        case DailyTaskID::Shower:
        case DailyTaskID::GotoToliet:
        // Three tasks share the bathroom; those not named here, such as the selling tasks, go
        // through the default.
        case DailyTaskID::WashTeeth: return GameAction::OpenBathroom;
        case DailyTaskID::Sleep: return GameAction::OpenBedroom;
        default: return GameAction::RequirePetInfo;
    }
}

std::string RewardIcon(int rewardType) {
    switch (rewardType) {
        case TaskEntity::Coins: return "icon_01";
        case TaskEntity::Experience: return "icon_03";
        case TaskEntity::Diamonds: return "icon_02";
        default: return "";
    }
}

}  // namespace

REGISTER_BEHAVIOUR(TaskItemCtrl);

std::string TaskItemCtrl::ProgressText(int done, int needed) {
    // The codes in brackets colour the text. 1 of 3 gives "[ff4a49]01[-][fefffd]/03", with only
    // the count in the warning colour; 3 of 3 gives "[fefffd]03/03".
    return Format(done >= needed ? "[fefffd]{:02}/{:02}" : "[ff4a49]{:02}[-][fefffd]/{:02}", done, needed);
}

void TaskItemCtrl::Describe(Fields& fields) {
    fields.Add("ItemSprite", ItemSprite)
        .Add("ProcessSprite", ProcessSprite)
        .Add("RewardSprite", RewardSprite)
        .Add("TaskNumLabel", TaskNumLabel)
        .Add("RewardLabel", RewardLabel)
        .Add("DetailLabel", DetailLabel)
        .Add("ReadyButton", ReadyButton)
        .Add("GoButton", GoButton)
        .Add("ButtonLabel", ButtonLabel);
    fields.Handler("ButtonClick", this, &TaskItemCtrl::ButtonClick);
}

void TaskItemCtrl::Init(const TaskEntity& task, Ref<DailyTaskWindow> window) {
    // A copy, so the row does not change with the manager's task until the next Init.
    m_Data = task;
    m_win = window;
    m_Table = Main::Instance->TableManager->GetTableData<DailyTaskTable>(task.TaskID);
    // The row keeps its former look, and ButtonClick ignores presses while the table row is
    // missing.
    if (!m_Table) return GameLog::Error("table is null!!!!!");

    ItemSprite->Atlas = BarnManager::GetBarnTableById(m_Table->Target) ? "pet" : "EveryDay";
    ItemSprite->SetSpriteName(m_Table->Icon);
    DetailLabel->SetText(m_Table->Name);
    // The lower bound of 1 keeps a task that needs nothing from dividing by zero.
    ProcessSprite->FillAmount = Clamp01(static_cast<float>(task.CurNum) / std::max(task.TaskNeedNum, 1));
    TaskNumLabel->SetText(ProgressText(task.CurNum, task.TaskNeedNum));
    RewardSprite->SetSpriteName(RewardIcon(task.RewardType));
    RewardLabel->SetText(Format("X{}", task.RewardNum));

    const bool ready = task.IsDone() || CanSell();
    ReadyButton->SetActive(ready);
    GoButton->SetActive(!ready);
    ButtonLabel->SetText(task.IsDone() ? "领取" : "卖出");
}

bool TaskItemCtrl::CanSell() const {
    // Only the remainder has to be in the barn: with 10 needed and 4 sold, a stock of 6 is enough.
    // m_Table is read unchecked, so callers test it first.
    return m_Data.IsSale() &&
           Main::Instance->BarnManager->GetCount(m_Table->Target) >= m_Data.TaskNeedNum - m_Data.CurNum;
}

void TaskItemCtrl::ButtonClick() {
    if (!m_Table) return;
    AudioManager::PlayClick();
    // Done is tested before sellable, in the same order as the button's label in Init, so that the
    // press does what the label says.
    if (m_Data.IsDone()) {
        Main::Instance->TaskManager->Claim(m_Data.TaskID);
    } else if (CanSell()) {
        Main::Instance->BarnManager->SaleBarnItem({m_Table->Target, m_Data.TaskNeedNum - m_Data.CurNum, 1}, false);
    } else {
        // The list closes before the action fires, and the return skips the refresh of a window
        // that has just been closed.
        m_win->Close();
        GameStateManager::Instance().FireAction(GoAction(static_cast<DailyTaskID>(m_Data.TaskID)));
        return;
    }
    m_win->Refresh();
}

}  // namespace tuvo

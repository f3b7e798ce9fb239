/*
 * Announces a finished task and, in the same window, the puzzle piece that may come with it. The
 * opening arguments choose the first view and note a piece to follow; OK then either swaps to that
 * piece or closes. Which reward sprite is active also tells OK what was shown last, so both views
 * must set it.
 */
#include "progression/tasks/TaskCompleteWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/TableManager.h"
#include "framework/GameLog.h"
#include "progression/tasks/DailyTaskWindow.h"
#include "progression/tasks/TaskManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(TaskCompleteWindow);

void TaskCompleteWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("TitleLabel", TitleLabel)
        .Add("DetailLabel1", DetailLabel1)
        .Add("DetailLabel2", DetailLabel2)
        .Add("NumLabel", NumLabel)
        .Add("TaskRewardSprite", TaskRewardSprite)
        .Add("PieceRewardSprite", PieceRewardSprite);
    fields.Handler("OnOk", this, &TaskCompleteWindow::OnOk);
}

void TaskCompleteWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    if (args.Count() == 0) return;
    if (args[0].As<TaskCompleteType>() == TaskCompleteType::PieceComplete) return ShowPiece(args[1].As<int>());
    // A missing third argument becomes 0, which OnOk takes as no piece to follow.
    m_nextPiece = args[2].Or(0);
    ShowTask(args[1].As<TaskEntity>());
}

void TaskCompleteWindow::ShowTask(const TaskEntity& task) {
    TitleLabel->SetText("完成任务");
    // Hidden before the row is looked up, so that even after a missing row OnOk does not take this
    // view for a piece.
    PieceRewardSprite->Object().SetActive(false);
    const auto* row = Main::Instance->TableManager->GetTableData<DailyTaskTable>(task.TaskID);
    if (!row) return GameLog::Error("table is null!!!!!");

    DetailLabel1->SetText(row->Name);
    TaskRewardSprite->Object().SetActive(true);
    TaskRewardSprite->SetSpriteName(task.RewardType == TaskEntity::Coins ? "icon_jb02" : "icon_03");
    NumLabel->SetText(Format("x{}", task.RewardNum));
    // Zero or less means enough tasks are done, and the line about the remaining ones is left
    // empty.
    const int missing = TaskManager::GetPieceTaskNum - Main::Instance->TaskManager->CompleteTaskNum();
    DetailLabel2->SetText(missing > 0 ? Format("再完成{}个任务就能领取碎片啦", missing) : "");
}

void TaskCompleteWindow::ShowPiece(int piece) {
    // Pieces are numbered from 1 straight through both puzzles. With ends at 2 and 6, piece 5 is
    // number 3 of the second puzzle: sprite pintu2-3, with one piece missing.
    const bool first = piece <= TaskManager::FirstPuzzleEnd;
    const int number = first ? piece : piece - TaskManager::FirstPuzzleEnd;
    const int missing = (first ? TaskManager::FirstPuzzleEnd : TaskManager::SecondPuzzleEnd) - piece;
    const float scale = first ? 0.3f : 0.5f;

    // Cleared so that the next OK closes the window instead of showing this piece again.
    m_nextPiece = 0;
    TitleLabel->SetText("获得碎片");
    TaskRewardSprite->Object().SetActive(false);
    PieceRewardSprite->Object().SetActive(true);
    PieceRewardSprite->SetSpriteName(Format("pintu{}-{}", first ? 1 : 2, number));
    PieceRewardSprite->Object().SetLocalScale({scale, scale, 1});
    DetailLabel1->SetText(Format("恭喜获得{}号碎片", number));
    NumLabel->SetText("");
    DetailLabel2->SetText(missing > 0 ? Format("再登陆{}天就能兑换奖励啦", missing) : "");
}

void TaskCompleteWindow::OnOk() {
    AudioManager::PlayClick();
    if (m_nextPiece != 0) return ShowPiece(m_nextPiece);

    // Read before Close, while the sprite still tells which view was up. The puzzle page opens
    // only after a piece, and only if its reward is due.
    const bool showedPiece = PieceRewardSprite->Object().ActiveSelf();
    Close();
    if (showedPiece && Main::Instance->TaskManager->IsPieceRewardDue()) DailyTaskWindow::OpenOnPiecePage();
}

}  // namespace tuvo

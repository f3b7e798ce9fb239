/*
 * Shows the day's tasks on one page and the puzzle on the other, and keeps nothing of its own but
 * which page is chosen. Every change, whether a tab press, a task event or a claimed reward, ends
 * in Refresh, which reads the task manager anew and fills the visible page. The rows are given
 * this window so that they can refresh or close it after a press.
 */
#include "progression/tasks/DailyTaskWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "progression/rewards/RewardOverlay.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr const char* IdleTab = "9bg_fy01";
constexpr const char* ChosenTab = "9bg_fy02";
constexpr Color MissingPiece = Color::Hex(0x403a48, 0.55f);

TaskManager& Tasks() { return *Main::Instance->TaskManager; }

}  // namespace

REGISTER_BEHAVIOUR(DailyTaskWindow);

void DailyTaskWindow::OpenOnPiecePage() {
    // A window that is already there is switched to the other page instead of being opened a
    // second time.
    if (const auto open = WindowManager::GetWindow(WindowType::DailyTaskWindow).As<DailyTaskWindow>())
        return open->ShowPage(true);
    WindowManager::OpenWindow(WindowType::DailyTaskWindow, {"CompletePiece"});
}

void DailyTaskWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("TaskButton", TaskButton)
        .Add("PieceButton", PieceButton)
        .Add("TaskPage", TaskPage)
        .Add("PiecePage", PiecePage)
        .Add("PieceRedPoint", PieceRedPoint)
        .Add("TaskItems", TaskItems)
        .Add("AllDone", AllDone)
        .Add("PieceTaskObj", PieceTaskObj)
        .Add("PieceTaskLabel", PieceTaskLabel)
        .Add("PieceProcessSprite", PieceProcessSprite)
        .Add("PieceSprites", PieceSprites)
        .Add("PrizeCoins", PrizeCoins)
        .Add("PrizeDiamonds", PrizeDiamonds)
        .Add("PieceRewardButtonPos", PieceRewardButtonPos)
        .Add("PieceHint", PieceHint);
    fields.Handler("PageButtonClick", this, &DailyTaskWindow::PageButtonClick)
        .Handler("PieceTaskButtonClick", this, &DailyTaskWindow::PieceTaskButtonClick)
        .Handler("PieceRewardButtonClick", this, &DailyTaskWindow::PieceRewardButtonClick);
}

void DailyTaskWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // The task data is set up before anything here reads it. The pages themselves are filled by
    // Refresh, which OnActive calls.
    Tasks().DataInit();
    m_piecePage = args.Count() > 0;
    // A task may be finished while the list is open, as by a pet that falls asleep behind it.
    Main::Instance->EventBus->AddListener(EventId::DAY_TASK_STATE_CHANGE, {this, &DailyTaskWindow::OnTasksChanged});
}

void DailyTaskWindow::OnClose() {
    WindowBase::OnClose();
    // Names the same event and method as the registration in OnOpen; the two must be changed
    // together.
    Main::Instance->EventBus->RemoveListener(EventId::DAY_TASK_STATE_CHANGE, {this, &DailyTaskWindow::OnTasksChanged});
}

void DailyTaskWindow::OnTasksChanged(const Value&) { Refresh(); }

void DailyTaskWindow::OnActive() {
    WindowBase::OnActive();
    Refresh();
}

void DailyTaskWindow::ShowPage(bool piecePage) {
    m_piecePage = piecePage;
    Refresh();
}

void DailyTaskWindow::Refresh() {
    TaskPage->SetActive(!m_piecePage);
    PiecePage->SetActive(m_piecePage);
    TaskButton->SetSpriteName(m_piecePage ? IdleTab : ChosenTab);
    PieceButton->SetSpriteName(m_piecePage ? ChosenTab : IdleTab);
    // Set on both pages, so a waiting puzzle reward is also marked while the task list is in
    // front.
    PieceRedPoint->SetActive(Tasks().IsPieceRewardDue());
    m_piecePage ? PieceInit() : TaskInit();
}

void DailyTaskWindow::TaskInit() {
    const int done = Tasks().CompleteTaskNum();
    // The strip is of use only while today's piece can still be earned: it goes once the piece has
    // been received, and also while a full puzzle waits for its reward.
    PieceTaskObj->SetActive(!Tasks().GetPieceToday() && !Tasks().IsPieceRewardDue());
    PieceTaskLabel->SetText(TaskItemCtrl::ProgressText(done, TaskManager::GetPieceTaskNum));
    // More tasks may be done than a piece needs; the clamp holds the bar at full.
    PieceProcessSprite->FillAmount = Clamp01(static_cast<float>(done) / TaskManager::GetPieceTaskNum);

    const std::vector<TaskEntity>& tasks = Tasks().Tasks();
    // The exact opposite of the strip, read back from it, so this line must follow the one that
    // sets it.
    AllDone->SetActive(!PieceTaskObj->ActiveSelf());
    for (size_t i = 0; i < TaskItems.size(); ++i) {
        // The list has a fixed number of rows. Spare rows are hidden, and tasks beyond the last
        // row are not shown.
        TaskItems[i]->Object().SetActive(i < tasks.size());
        if (i < tasks.size()) TaskItems[i]->Init(tasks[i], this);
    }
}

void DailyTaskWindow::PieceInit() {
    for (int i = 0; i < static_cast<int>(PieceSprites.size()); ++i) {
        // Both puzzles share one list, and only the sprites of the current one are active.
        // PieceNum counts across both: with a first puzzle of two pieces and PieceNum 3, the
        // second shows sprites 2 to 5, of which sprite 2 is white and the rest are dimmed.
        PieceSprites[i]->Object().SetActive((i < TaskManager::FirstPuzzleEnd) == Tasks().ShowsFirstPuzzle());
        PieceSprites[i]->Tint = i < Tasks().PieceNum() ? Color::White() : MissingPiece;
    }
    PrizeCoins->SetNumber(Tasks().CurrentPuzzleReward().Coins);
    PrizeDiamonds->SetNumber(Tasks().CurrentPuzzleReward().Diamonds);
    PieceRewardButtonPos->SetActive(Tasks().IsPieceRewardDue());
    PieceHint->SetActive(!Tasks().IsPieceRewardDue());
}

void DailyTaskWindow::PageButtonClick(Ref<SceneObject> tab) {
    // Both tabs share this handler and are told apart by object identity; whatever is not the
    // piece tab means the task page.
    const bool piecePage = tab == &PieceButton->Object();
    // A press on the chosen tab makes no sound and rebuilds nothing.
    if (piecePage == m_piecePage) return;
    AudioManager::PlayClick();
    ShowPage(piecePage);
}

void DailyTaskWindow::PieceTaskButtonClick() {
    if (Tasks().CompleteTaskNum() < TaskManager::GetPieceTaskNum)
        return RewardOverlay::Say("需要完成3个任务才能领奖哦");
    PieceTaskObj->SetActive(false);
}

void DailyTaskWindow::PieceRewardButtonClick() {
    // A successful claim changes what is due, so the button, the hint and the red point are all
    // worked out again. Otherwise the player is told how many pieces are needed: two while
    // PieceNum is 0 or 1, four from 2 on.
    if (Tasks().GetPieceReward(PieceRewardButtonPos->Position())) return Refresh();
    RewardOverlay::Say(Tasks().PieceNum() > 1 ? "需要集齐4个碎片才能领奖哦" : "需要集齐2个碎片才能领奖哦");
}

}  // namespace tuvo

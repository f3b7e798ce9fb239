#pragma once

#include "progression/tasks/TaskItemCtrl.h"
#include "ui/WindowBase.h"

namespace tuvo {

// The list of daily tasks, and on a second page the puzzle that they fill. Any argument opens that page.
class DailyTaskWindow : public WindowBase {
public:
    // Also when the window is open already.
    static void OpenOnPiecePage();

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnActive() override;
    void Refresh();

private:
    void ShowPage(bool piecePage);
    void OnTasksChanged(const Value&);
    void TaskInit();
    void PieceInit();

    void PageButtonClick(Ref<SceneObject> tab);
    void PieceTaskButtonClick();
    void PieceRewardButtonClick();

    Ref<Sprite> TaskButton, PieceButton;
    Ref<SceneObject> TaskPage, PiecePage, PieceRedPoint;

    std::vector<Ref<TaskItemCtrl>> TaskItems;
    Ref<SceneObject> AllDone;
    // The strip that counts finished tasks towards the day's piece.
    Ref<SceneObject> PieceTaskObj;
    Ref<Label> PieceTaskLabel;
    Ref<Sprite> PieceProcessSprite;

    // Two of the first puzzle, then four of the second.
    std::vector<Ref<Sprite>> PieceSprites;
    Ref<Label> PrizeCoins, PrizeDiamonds;
    Ref<SceneObject> PieceRewardButtonPos, PieceHint;

    bool m_piecePage = false;
};

}  // namespace tuvo

#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/tasks/TaskManager.h"

namespace tuvo {

class DailyTaskWindow;
struct DailyTaskTable;

// One row of the task list. Its button claims the reward, sells the goods, or leads to where the task is done.
class TaskItemCtrl : public Behaviour {
public:
    // "03/12", with the first number red until it is enough.
    static std::string ProgressText(int done, int needed);

    void Describe(Fields& fields) override;
    void Init(const TaskEntity& task, Ref<DailyTaskWindow> window);

private:
    bool CanSell() const;
    void ButtonClick();

    Ref<Sprite> ItemSprite, ProcessSprite, RewardSprite;
    Ref<Label> TaskNumLabel, RewardLabel, DetailLabel;
    // One for a task that can be finished now, one for a task that is still to be done.
    Ref<SceneObject> ReadyButton, GoButton;
    Ref<Label> ButtonLabel;

    TaskEntity m_Data;
    const DailyTaskTable* m_Table = nullptr;
    Ref<DailyTaskWindow> m_win;
};

}  // namespace tuvo

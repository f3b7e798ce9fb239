#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/WindowBase.h"

namespace tuvo {

struct TaskEntity;

enum class TaskCompleteType { TaskComplete, PieceComplete };

// Announces a finished task or a new puzzle piece. Arguments: TaskComplete, the task, and the piece to show after it
// if there is one; or PieceComplete and the piece.
class TaskCompleteWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void ShowTask(const TaskEntity& task);
    void ShowPiece(int piece);
    void OnOk();

    Ref<Label> TitleLabel, DetailLabel1, DetailLabel2, NumLabel;
    Ref<Sprite> TaskRewardSprite, PieceRewardSprite;
    int m_nextPiece = 0;
};

}  // namespace tuvo

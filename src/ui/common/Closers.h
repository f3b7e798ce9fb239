#pragma once

#include "ui/WindowBase.h"
#include "ui/buttons/GameActionQwidBtn.h"

namespace tuvo {

// Closes a window when its widget is clicked: the one that it lies in, unless another is named.
class CloseWindow : public TouchBehaviour {
public:
    Ref<WindowBase> Window;

    void Describe(Fields& fields) override;
    void OnClick() override;
};

class CommonCloseBtn : public ActionButton<GameAction::BackButton> {};

}  // namespace tuvo

#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Label;
}

namespace tuvo {

// A yes-or-no question. Arguments: the text and the callback for yes.
class CommonConfirmWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    void ConfirmClick();
    void CancelClick();

private:
    Ref<Label> TipLabel;
    TipsWindowOkBtn okDelegate;
};

}  // namespace tuvo

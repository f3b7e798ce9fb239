#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Label;
}

namespace tuvo {

// Offers an advertisement. Arguments: the text, then optionally what OK does and what closing does.
class AdsWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    void OkBtnClick() { Answer(okDelegate); }
    void CloseBtnClick() { Answer(closeDelegate); }

private:
    void Answer(TipsWindowOkBtn& answer);

    Ref<Label> label;
    TipsWindowOkBtn okDelegate;
    TipsWindowOkBtn closeDelegate;
};

}  // namespace tuvo

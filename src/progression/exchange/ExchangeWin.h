#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/TextInput.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Where the player types a gift code, and reads why the server refused it.
class ExchangeWin : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void ShowError(const std::string& text) { TipLabel->SetText(text); }

protected:
    Ref<TextInput> CodeInput;

private:
    void OnSubmit();

    Ref<Label> TipLabel;
};

// The partner channel's code window, which can also paste.
class FourThreeWindow : public ExchangeWin {
public:
    void Describe(Fields& fields) override;

private:
    void PasteBtnClick();
    void PasteCallBack(const Value& text);
};

}  // namespace tuvo

#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Label;
}

namespace tuvo {

// A short message. Arguments: the text, then optionally the OK callback, the close callback and the button's caption.
// A button closes the tip before its callback runs, so that the callback may show another.
class TipsWindow : public WindowBase {
public:
    // Null when the window cannot be made.
    static Ref<TipsWindow> Show(const std::string& text, const Callback& onOk = nullptr,
                                const Callback& onClose = nullptr, const std::string& caption = OkCaption);

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    void ChangeTip(std::string_view tip);
    void ChangeBtnLabel(std::string_view caption);

    void OkBtnClick();
    void CloseBtnClick();

private:
    static constexpr const char* OkCaption = "确定";

    Ref<Label> label;
    Ref<Label> BtnLabel;
    Ref<SceneObject> btnSpriteObj;
    TipsWindowOkBtn okDelegate;
    TipsWindowOkBtn closeDelegate;
};

}  // namespace tuvo

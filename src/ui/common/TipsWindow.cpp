/*
 * Passes a message box's text, two callbacks and button caption through the window manager as a
 * positional argument list. Show packs the list and OnOpen reads it by the same indices, so the
 * two must change together. Each button then hands its stored delegate to CloseAndRun.
 */
#include "ui/common/TipsWindow.h"

#include "engine/widgets/Label.h"
#include "ui/WindowManager.h"
#include "ui/common/DialogCallback.h"

namespace tuvo {

// The caption of the wardrobe's offer to watch an advertisement.
static constexpr std::string_view AdvertCaption = "当班长";

REGISTER_BEHAVIOUR(TipsWindow);

Ref<TipsWindow> TipsWindow::Show(const std::string& text, const Callback& onOk, const Callback& onClose,
                                 const std::string& caption) {
    return WindowManager::OpenWindow(WindowType::TipsWindow, {text, onOk, onClose, caption}).As<TipsWindow>();
}

void TipsWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("label", label).Add("BtnLabel", BtnLabel).Add("btnSpriteObj", btnSpriteObj);
    fields.Handler("OkBtnClick", this, &TipsWindow::OkBtnClick)
        .Handler("CloseBtnClick", this, &TipsWindow::CloseBtnClick);
}

void TipsWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    ChangeTip(ArgumentOrNone<std::string>(args[0]));
    okDelegate = ArgumentOrNone<TipsWindowOkBtn>(args[1]);
    closeDelegate = ArgumentOrNone<TipsWindowOkBtn>(args[2]);
    ChangeBtnLabel(args[3].Empty() ? OkCaption : ArgumentOrNone<std::string>(args[3]));
    // Reads back the caption set on the line above, so it must follow ChangeBtnLabel. A later call
    // of ChangeBtnLabel alone leaves btnSpriteObj as it was.
    btnSpriteObj->SetActive(BtnLabel->Text() == AdvertCaption);
}

void TipsWindow::ChangeTip(std::string_view tip) { label->SetText(tip); }
void TipsWindow::ChangeBtnLabel(std::string_view caption) { BtnLabel->SetText(caption); }

void TipsWindow::OkBtnClick() { CloseAndRun(*this, okDelegate); }
void TipsWindow::CloseBtnClick() { CloseAndRun(*this, closeDelegate); }

}  // namespace tuvo

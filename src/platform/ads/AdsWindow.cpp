/*
 * Shows a prompt with a text and two optional callbacks, and sends both buttons through one path
 * that runs the matching callback and then closes the window.
 */
#include "platform/ads/AdsWindow.h"

#include "engine/widgets/Label.h"
#include "ui/common/DialogCallback.h"

namespace tuvo {

REGISTER_BEHAVIOUR(AdsWindow);

void AdsWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("label", label);
    fields.Handler("OkBtnClick", this, &AdsWindow::OkBtnClick)
        .Handler("CloseBtnClick", this, &AdsWindow::CloseBtnClick);
}

void AdsWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    label->SetText(ArgumentOrNone<std::string>(args[0]));
    okDelegate = ArgumentOrNone<Callback>(args[1]);
    closeDelegate = ArgumentOrNone<Callback>(args[2]);
}

void AdsWindow::Answer(TipsWindowOkBtn& answer) {
    // The callback runs before Close, so whatever it opens appears while this window is still up.
    RunOnce(answer);
    Close();
}

}  // namespace tuvo

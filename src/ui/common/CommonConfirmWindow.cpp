#include "ui/common/CommonConfirmWindow.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "ui/common/DialogCallback.h"

namespace tuvo {

static constexpr int PanelDepth = 3000;

REGISTER_BEHAVIOUR(CommonConfirmWindow);

void CommonConfirmWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("TipLabel", TipLabel);
    fields.Handler("ConfirmClick", this, &CommonConfirmWindow::ConfirmClick);
    fields.Handler("CancelClick", this, &CommonConfirmWindow::CancelClick);
}

void CommonConfirmWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Set after the base's OnOpen, so that this depth replaces any that the base may have given
    // the panel.
    MainPanel()->Depth = PanelDepth;
    if (args.Count() > 0) TipLabel->SetText(ArgumentOrNone<std::string>(args[0]));
    okDelegate = ArgumentOrNone<TipsWindowOkBtn>(args[1]);
}

// The callback is taken out of okDelegate before the window closes, so a second click finds none
// to run.
void CommonConfirmWindow::ConfirmClick() { CloseAndRun(*this, okDelegate); }

// Leaves okDelegate unrun; the next OnOpen overwrites it.
void CommonConfirmWindow::CancelClick() { Close(); }

}  // namespace tuvo

/*
 * Shows the booster of the add-on passed as the first argument.
 */
#include "progression/levelup/XpBoosterTipWindow.h"

#include "decor/addons/AddOnItem.h"

namespace tuvo {

REGISTER_BEHAVIOUR(XpBoosterTipWindow);

void XpBoosterTipWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("XpBoosterLabel", XpBoosterLabel);
}

void XpBoosterTipWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Booster counts tenths of a percent, so 25 is shown as 2.5%.
    XpBoosterLabel->SetText(Format("{}%", args[0].As<AddOnPtr>()->Booster() / 10.0));
}

}  // namespace tuvo

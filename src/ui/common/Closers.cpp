/*
 * Registers both closing buttons; CloseWindow searches its parents at click time, only when no
 * window is named.
 */
#include "ui/common/Closers.h"

namespace tuvo {

REGISTER_BEHAVIOUR(CloseWindow);
REGISTER_BEHAVIOUR(CommonCloseBtn);

void CloseWindow::Describe(Fields& fields) { fields.Optional("Window", Window); }
void CloseWindow::OnClick() { (Window ? Window : Object().GetInParents<WindowBase>())->Close(); }

}  // namespace tuvo

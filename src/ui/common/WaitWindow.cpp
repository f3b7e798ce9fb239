/*
 * Adds up frame time from opening and, once the delay has passed, runs the time-out callback and
 * closes the window.
 */
#include "ui/common/WaitWindow.h"

#include "engine/widgets/Panel.h"
#include "ui/common/DialogCallback.h"

namespace tuvo {

static constexpr float DefaultDelay = 5;
static constexpr int PanelDepth = 900;
static constexpr int SortingOrder = 4000;

REGISTER_BEHAVIOUR(WaitWindow);

void WaitWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    m_delay = args[0].Or(DefaultDelay);
    okDelegate = ArgumentOrNone<TipsWindowOkBtn>(args[1]);
    m_time = 0;
    m_armed = true;
    MainPanel()->Depth = PanelDepth;
    MainPanel()->SortingOrder = SortingOrder;
}

void WaitWindow::Tick() {
    m_time += Clock::DeltaTime();
    if (!m_armed || m_time <= m_delay) return;
    // Disarmed before the callback, so that a further tick cannot run it again; OnOpen arms it
    // anew.
    m_armed = false;
    okDelegate();
    Close();
}

}  // namespace tuvo

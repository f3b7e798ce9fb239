#pragma once

#include "ui/WindowBase.h"

namespace tuvo {

// Blocks the screen until its opener closes it or its time is up. Arguments: the seconds as a float (5 when absent)
// and the time-out callback.
class WaitWindow : public WindowBase {
public:
    void OnOpen(const Args& args) override;

private:
    void Tick() override;

    float m_time = 0;
    float m_delay = 0;
    bool m_armed = false;
    TipsWindowOkBtn okDelegate;
};

}  // namespace tuvo

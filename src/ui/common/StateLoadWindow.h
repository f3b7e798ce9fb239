#pragma once

#include "ui/WindowBase.h"

namespace tuvo {

// The curtain behind which the game changes state. It stays until STATE_LOAD_DONE is fired.
class StateLoadWindow : public WindowBase {
public:
    using AnimPlayEnd = Callback;

    // The callback runs once the screen is covered. `askNet` tells that the change begins with a server request;
    // the curtain looks the same either way. While it is closing, only the latest callback runs; once it has run, a
    // new one closes the curtain again, so that its change too is started and lifts it.
    static void OpenWindow(bool askNet, AnimPlayEnd callback);
    // The curtain covers the screen for a change on its way, not yet parting: another started meanwhile would leave
    // it to nobody, and a window opened meanwhile would be taken away unseen.
    static bool IsCovering();

    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void Cover();
    void Block(bool block);
    void StopListening();
    void OnStateLoadDone();
    void Finish();

    static inline AnimPlayEnd endDelegate;
};

}  // namespace tuvo

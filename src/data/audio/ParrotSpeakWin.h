#pragma once

#include "ui/WindowBase.h"

namespace tuvo {

// The voice toy. The game is silent while it is open, so that the parrot hears only the player.
class ParrotSpeakWin : public WindowBase {
public:
    void OnOpen(const Args& args) override;
    void OnClose() override;

    // Starts the parrot where the platform has no permission dialog of its own.
    Routine RequsetMic();

private:
    bool m_soundWasEnabled = true;
};

}  // namespace tuvo

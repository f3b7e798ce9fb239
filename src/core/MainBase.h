#pragma once

#include "framework/Prelude.h"

namespace tuvo {

class MainGameLogic;
class MainThread;

// The part of the composition root that speaks to the engine: it outlives scenes, carries the task pump and the
// pet's meters, and turns the engine's notices into the game's own.
class MainBase : public Behaviour {
public:
    // Lets everyone save as for quitting. It does not end the process.
    void QuitApp() { OnAppPause(true); }

    Ref<tuvo::MainThread> MainThread;
    Ref<tuvo::MainGameLogic> MainGameLogic;

protected:
    void OnCreate() override;
    void Tick() override;

    virtual void OnBackPress() = 0;
    virtual void OnAppStart() = 0;
    virtual void OnAppPause(bool quitting) = 0;
    virtual void OnAppResume() = 0;

private:
    void OnBegin() override;
    void OnAppPauseChanged(bool paused) override;
    void OnAppFocusChanged(bool focused) override;
    void OnAppExit() override { QuitApp(); }

    bool m_started = false;
};

}  // namespace tuvo

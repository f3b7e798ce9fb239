/*
 * Sets up the object that lives on through scene changes, and turns the engine's callbacks into
 * app events for a derived class to handle.
 */
#include "core/MainBase.h"

#include "core/GlobalMacro.h"
#include "data/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "framework/threading/MainThread.h"
#include "pet/MainGameLogic.h"

namespace tuvo {

void MainBase::OnCreate() {
    Object().KeepAcrossScenes();
    MainThread = Object().Add<tuvo::MainThread>();
    MainGameLogic = Object().Add<tuvo::MainGameLogic>();
    GlobalMacro::screenRatio = Device::ScreenSize().x / Device::ScreenSize().y;
}

void MainBase::OnBegin() {
    m_started = true;
    OnAppStart();
}

void MainBase::Tick() {
    if (Input::KeyPressed(Key::Back)) OnBackPress();
}

void MainBase::OnAppPauseChanged(bool paused) {
    // A pause or resume reported before OnBegin is dropped, because OnAppStart has not run yet.
    if (m_started) paused ? OnAppPause(false) : OnAppResume();
}

void MainBase::OnAppFocusChanged(bool focused) { AudioManager::ToggleSound(focused); }

}  // namespace tuvo

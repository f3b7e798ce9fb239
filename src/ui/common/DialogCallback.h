#pragma once

#include "data/audio/AudioManager.h"
#include "ui/WindowBase.h"

namespace tuvo {

// An argument of another type counts as none.
template <class T>
T ArgumentOrNone(const Value& argument) {
    return argument.Is<T>() ? argument.As<T>() : T();
}

// Runs a button's callback, if it has one, with the click sound and only once.
inline void RunOnce(TipsWindowOkBtn& callback) {
    const TipsWindowOkBtn run = std::exchange(callback, nullptr);
    if (!run) return;
    AudioManager::PlayClick();
    run();
}

// Closes the dialog before its button's callback runs, so that the callback may open the same dialog again.
inline void CloseAndRun(WindowBase& dialog, TipsWindowOkBtn& callback) {
    TipsWindowOkBtn run = std::exchange(callback, nullptr);
    dialog.Close();
    RunOnce(run);
}

}  // namespace tuvo

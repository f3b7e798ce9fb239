/*
 * Mutes the game's sound and music while the window is open and asks for microphone permission;
 * closing it ends the muting and stops the parrot.
 */
#include "data/audio/ParrotSpeakWin.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/audio/MicrophoneInput.h"
#include "platform/SDKManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ParrotSpeakWin);

void ParrotSpeakWin::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Kept so that closing does not turn sound on for a player who had it off.
    m_soundWasEnabled = AudioManager::SoundEnabled();
    AudioManager::SetSoundEnabledTemp(false);
    AudioManager::SetMusicEnabledTemp(false);
    Main::Instance->SDKManager->MicphonePermission();
}

void ParrotSpeakWin::OnClose() {
    WindowBase::OnClose();
    AudioManager::SetSoundEnabledTemp(m_soundWasEnabled);
    AudioManager::SetMusicEnabledTemp(true);
    MicrophoneInput::Instance->Destroy();
}

Routine ParrotSpeakWin::RequsetMic() {
    co_await NextFrame();
    MicrophoneInput::Instance->checkRecordPermission("true");
}

}  // namespace tuvo

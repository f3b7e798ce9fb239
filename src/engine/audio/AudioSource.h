#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class AudioClip;

// Plays one clip at a time, and stops when it is hidden or disabled. Its position runs on the frame clock, so it
// behaves the same with and without a speaker. In content: <AudioSource clip="Sound/2018" loop="true"/>.
class AudioSource : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // Takes effect at the next Play.
    std::shared_ptr<AudioClip> Clip;
    float Volume = 1;
    float Pitch = 1;  // also the speed
    bool Loop = false;
    bool PlayOnCreate = true;  // each time it becomes active with a clip

    // From the start, or from where it was paused. Nothing without a clip or while inactive.
    void Play();
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();

    // Also true while a delayed start is waiting.
    bool IsPlaying() const { return m_state == State::Waiting || m_state == State::Playing; }
    // Seconds into the clip.
    float Time() const { return m_time; }
    void SetTime(float seconds);

    // Advances every source by the frame; part of the frame loop.
    static void StepAll();
    // The clips that sources are sounding now, one name for each source, in no order; a paused or waiting one is not.
    static std::vector<std::string> Sounding();

private:
    enum class State { Stopped, Waiting, Playing, Paused };

    void OnActivate() override;
    void OnDeactivate() override;

    void Step(float seconds);
    void StartVoice();
    void UpdateVoice();

    State m_state = State::Stopped;
    std::shared_ptr<AudioClip> m_playing;
    float m_time = 0;
    float m_delay = 0;
    int m_voice = 0;
};

// The ear: nothing is heard while it is disabled, and sound rests while the game is paused.
class AudioListener : public Behaviour {
private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnAppPauseChanged(bool paused) override;
};

}  // namespace engine

/*
 * Runs each source through the states Stopped, Waiting, Playing and Paused. StepAll, called in the
 * audio phase of the frame, counts down delays and advances each source's own clock, which alone
 * decides when a sound ends, so it ends on time without a speaker too. The mixer's voice merely
 * follows: m_voice is 0 when there is none, and otherwise gets fresh controls at each step.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioFilter.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_BEHAVIOUR(AudioSource);
REGISTER_BEHAVIOUR(AudioListener);

namespace {

// Initialised only for its effect, which enters StepAll in the frame before any frame runs.
[[maybe_unused]] const bool registered = Frame::AddSystem(Frame::Phase::Audio, &AudioSource::StepAll);

Mixer::Controls ControlsOf(const AudioSource& source, bool paused) {
    Mixer::Controls controls{source.Volume, source.Pitch, source.Loop, paused, {}};
    for (const auto& behaviour : source.Object().Behaviours()) {
        auto* filter = dynamic_cast<AudioFilter*>(behaviour.get());
        // These are plain pointers; a filter has the mixer forget it when it is deactivated.
        if (filter && filter->IsActive()) controls.Filters.push_back(filter);
    }
    return controls;
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields.Add("Clip", Clip).Add("Volume", Volume).Add("Pitch", Pitch).Add("Loop", Loop);
    fields.Add("PlayOnCreate", PlayOnCreate);
}

void AudioSource::Play() {
    // Resumes only if the clip is still the one that was paused. Otherwise the new clip starts
    // from its beginning.
    if (m_state == State::Paused && m_playing == Clip) {
        m_state = State::Playing;
        UpdateVoice();
        return;
    }
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    // Stop resets the time. A source already stopped skips it, so a time given to SetTime before
    // Play is where the sound starts.
    if (m_state != State::Stopped) Stop();
    if (!Clip || !IsActive()) return;
    m_playing = Clip;
    m_delay = seconds;
    m_state = State::Waiting;
    // Without a delay the sound starts within this call, not at the next step.
    if (seconds <= 0) StartVoice();
}

void AudioSource::StartVoice() {
    m_state = State::Playing;
    if (Audio::HasSpeaker()) m_voice = Mixer::Instance().Start(*m_playing, m_time, ControlsOf(*this, false));
    Audio::Played()(m_playing->Name);
}

void AudioSource::UpdateVoice() {
    if (m_voice) Mixer::Instance().Update(m_voice, ControlsOf(*this, m_state == State::Paused));
}

void AudioSource::Pause() {
    // A pause during the delay cancels the sound, and Play then starts over.
    if (m_state == State::Waiting) Stop();
    if (m_state != State::Playing) return;
    m_state = State::Paused;
    UpdateVoice();
}

void AudioSource::Stop() {
    if (m_voice) Mixer::Instance().Stop(std::exchange(m_voice, 0));
    m_state = State::Stopped;
    m_playing = nullptr;
    m_time = 0;
}

void AudioSource::SetTime(float seconds) {
    m_time = std::max(0.0f, seconds);
    if (!m_voice) return;
    // A new voice takes over at the new time, and stays paused if the source is.
    Mixer::Instance().Stop(m_voice);
    m_voice = Mixer::Instance().Start(*m_playing, m_time, ControlsOf(*this, m_state == State::Paused));
}

void AudioSource::Step(float seconds) {
    if (m_state == State::Waiting) {
        if ((m_delay -= seconds) <= 0) StartVoice();
        return;
    }
    if (m_state != State::Playing) return;
    UpdateVoice();
    // A negative pitch counts as 0, so time stands still. At pitch 2 a step of 0.02 s moves it by
    // 0.04.
    m_time += seconds * std::max(0.0f, Pitch);
    const float length = m_playing->Length();
    if (m_time < length) return;
    // An empty clip must not reach fmod, which gives NaN for a length of 0; it stops even if it
    // loops. The remainder keeps the overshoot: 2.01 in a clip of 2 s goes on at 0.01.
    if (Loop && length > 0) {
        m_time = std::fmod(m_time, length);
    } else {
        m_voice = 0;  // the speaker lags a little behind: let it finish
        Stop();
    }
}

void AudioSource::StepAll() {
    // A step may raise Played, whose handlers can add or remove sources, so the loop runs over a
    // copy of the list.
    for (const Ref<AudioSource>& source : ActiveList<AudioSource>::Snapshot()) {
        if (source) source->Step(Clock::UnscaledDeltaTime());
    }
}

std::vector<std::string> AudioSource::Sounding() {
    std::vector<std::string> names;
    for (const Ref<AudioSource>& source : ActiveList<AudioSource>::Snapshot()) {
        if (source && source->m_state == State::Playing) names.push_back(source->m_playing->Name);
    }
    return names;
}

void AudioSource::OnActivate() {
    ActiveList<AudioSource>::Add(this);
    if (PlayOnCreate) Play();
}

void AudioSource::OnDeactivate() {
    ActiveList<AudioSource>::Remove(this);
    // Activating again does not resume: the sound starts over, and only with PlayOnCreate.
    Stop();
}

void AudioListener::OnActivate() { Mixer::Instance().SetMuted(false); }

// Only the mixer falls silent. The sources' clocks run on, so sounds still end while muted.
void AudioListener::OnDeactivate() { Mixer::Instance().SetMuted(true); }

void AudioListener::OnAppPauseChanged(bool paused) { Mixer::Instance().SetSuspended(paused); }

}  // namespace engine

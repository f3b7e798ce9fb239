/*
 * Keeps a list of voices that callers change by id and Mix plays, all under one mutex. Callers
 * only record what they want; Render moves each voice's gain and cursor accordingly and marks the
 * voice Ended, and a later Start sweeps it out.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFilter.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

// A full ramp from 0 to 1 takes 10 ms, so a voice at 0.5 is silent after 5 ms.
constexpr float RampPerSample = 1 / (0.01f * AudioDevice::SampleRate);

// Leaves quiet sound as it is and bends loud sums smoothly towards 1.
float Limit(float sample) {
    constexpr float knee = 0.8f;
    // A sum of 1.0 is 0.2 over the knee and becomes 0.8 + 0.2 * tanh(1), about 0.95.
    const float over = std::abs(sample) - knee;
    return over <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(over / (1 - knee)), sample);
}

}  // namespace

Mixer& Mixer::Instance() {
    // Never destroyed: the device's thread and late behaviours may still call it while the process ends.
    static Mixer& mixer = *new Mixer;
    return mixer;
}

int Mixer::Start(AudioClip& clip, float from, const Controls& controls) {
    Voice voice{.Samples = clip.Data(),
                .Step = static_cast<double>(clip.Frequency()) / AudioDevice::SampleRate,
                .Cursor = static_cast<double>(from) * clip.Frequency(),
                .Wanted = controls};
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [](const Voice& old) { return old.Ended; });
    voice.Id = ++m_lastId;
    // A start inside the clip may land on a loud sample, so it fades in; a start at 0 keeps the
    // clip's own attack.
    voice.Gain = from > 0 || m_muted ? 0 : controls.Volume;
    m_voices.push_back(std::move(voice));
    return m_lastId;
}

Mixer::Voice* Mixer::Find(int id) {
    const auto found = std::ranges::find(m_voices, id, &Voice::Id);
    return found == m_voices.end() ? nullptr : &*found;
}

void Mixer::Update(int id, const Controls& controls) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = Find(id)) voice->Wanted = controls;
}

void Mixer::Stop(int id) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = Find(id)) voice->Stopping = true;
}

void Mixer::Forget(const AudioFilter* filter) {
    const std::lock_guard lock(m_mutex);
    // Mix holds the same lock while it runs filters, so this waits for a block in progress.
    for (Voice& voice : m_voices) std::erase(voice.Wanted.Filters, filter);
}

void Mixer::SetMuted(bool muted) {
    const std::lock_guard lock(m_mutex);
    m_muted = muted;
}

void Mixer::SetSuspended(bool suspended) {
    const std::lock_guard lock(m_mutex);
    m_suspended = suspended;
}

void Mixer::Render(Voice& voice, std::span<float> block) const {
    const std::vector<AudioClip::Sample>& samples = voice.Samples.get();
    const double length = static_cast<double>(samples.size());
    // Halting freezes the cursor once the gain reaches 0, so a paused voice resumes where it fell
    // silent. Muting only fades the gain and lets the cursor run on.
    const bool halting = voice.Stopping || voice.Wanted.Paused || m_suspended;
    const float gain = halting || m_muted ? 0 : voice.Wanted.Volume;
    for (float& out : block) {
        if (voice.Wanted.Loop && length > 0 && voice.Cursor >= length) voice.Cursor = std::fmod(voice.Cursor, length);
        // An empty clip ends here at once, before any sample is indexed.
        voice.Ended = voice.Cursor >= length || (voice.Stopping && voice.Gain == 0);
        if (voice.Ended || (halting && voice.Gain == 0)) return;

        const size_t index = static_cast<size_t>(voice.Cursor);
        const float level = AudioClip::ToLevel(samples[index]);
        const float next = index + 1 < samples.size() ? AudioClip::ToLevel(samples[index + 1])
                           : voice.Wanted.Loop        ? AudioClip::ToLevel(samples[0])
                                                      : 0;
        voice.Gain = MoveTowards(voice.Gain, gain, RampPerSample);
        out = Lerp(level, next, static_cast<float>(voice.Cursor - static_cast<double>(index))) * voice.Gain;
        // A negative pitch holds the cursor still, so it never runs below 0.
        voice.Cursor += voice.Step * std::max(0.0f, voice.Wanted.Pitch);
    }
}

void Mixer::Mix(std::span<float> block) {
    const std::lock_guard lock(m_mutex);
    std::ranges::fill(block, 0.0f);
    for (Voice& voice : m_voices) {
        // The zero wait only polls: a voice whose samples are not ready is skipped with its cursor
        // unmoved, and the audio thread does not block.
        if (voice.Ended || voice.Samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        m_scratch.assign(block.size(), 0);
        Render(voice, m_scratch);
        for (AudioFilter* filter : voice.Wanted.Filters) filter->Process(m_scratch, 1);
        for (size_t i = 0; i < block.size(); ++i) block[i] += m_scratch[i];
    }
    for (float& sample : block) sample = Limit(sample);
}

}  // namespace engine

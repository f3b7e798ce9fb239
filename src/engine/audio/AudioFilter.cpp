/*
 * Runs Tune and Rewrite under one lock, so a block never meets half-copied parameters.
 */
#include "engine/audio/AudioFilter.h"

#include "engine/audio/Mixer.h"

namespace engine {

void AudioFilter::Process(std::span<float> block, int channels) {
    const std::lock_guard lock(m_mutex);
    if (m_running) Rewrite(block, channels);
}

void AudioFilter::OnBegin() {
    // Runs unlocked: m_running is still false, which keeps Rewrite out.
    Prepare();
    Tick();
}

void AudioFilter::Tick() {
    const std::lock_guard lock(m_mutex);
    m_running = Tune();
}

void AudioFilter::OnDeactivate() { Mixer::Instance().Forget(this); }

}  // namespace engine

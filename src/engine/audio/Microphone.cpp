/*
 * Fills a ring buffer from the device's capture callback while readers poll it by position, with
 * one mutex between them.
 */
#include "engine/audio/Microphone.h"

#include "engine/audio/Audio.h"

namespace engine {

bool Microphone::IsPresent() { return Audio::Device() && Audio::Device()->HasMicrophone(); }

Microphone::Microphone(int seconds) : m_capacity(static_cast<size_t>(seconds) * AudioDevice::SampleRate) {
    if (Audio::Device()) Audio::Device()->StartCapture([this](std::span<const float> samples) { Write(samples); });
}

// Capture stops before the members die, because the callback writes through this object.
Microphone::~Microphone() {
    if (Audio::Device()) Audio::Device()->StopCapture();
}

int Microphone::Position() const {
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_position);
}

std::vector<float> Microphone::Read(int from, int count) const {
    const std::lock_guard lock(m_mutex);
    const int size = static_cast<int>(m_buffer.size());
    const int first = std::clamp(from, 0, size);
    // A range past the end is cut, not joined to the start, so reading across the wrap takes a
    // second call from 0.
    return {m_buffer.begin() + first, m_buffer.begin() + first + std::clamp(count, 0, size - first)};
}

void Microphone::Write(std::span<const float> samples) {
    const std::lock_guard lock(m_mutex);
    for (const float sample : samples) {
        // Only the first lap appends; later laps overwrite the oldest samples.
        if (m_position == m_buffer.size()) m_buffer.emplace_back();
        m_buffer[m_position] = sample;
        m_position = (m_position + 1) % m_capacity;
    }
}

}  // namespace engine

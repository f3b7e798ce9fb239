#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// The small building blocks that the synthesiser's layers share.
namespace engine::synth {

constexpr float Rate = 44100;
constexpr float Tau = 2 * std::numbers::pi_v<float>;

inline size_t Frames(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * Rate); }

// Rises from 0 over `attack` seconds and falls to 0 over the last `release`, so that nothing clicks.
inline float Edges(float time, float length, float attack, float release) {
    return std::clamp(std::min(time / attack, (length - time) / release), 0.0f, 1.0f);
}

// Adds sample(time) to the mix for `length` seconds from `start` on.
template <class Sample>
void Add(std::vector<float>& mix, float start, float length, Sample&& sample) {
    const size_t first = Frames(start);
    const size_t end = std::min(mix.size(), first + Frames(length));
    for (size_t i = first; i < end; ++i) mix[i] += sample(static_cast<float>(i - first) / Rate);
}

// White noise from -1 to 1. It has its own seed, so a sound is the same every time and leaves the game's dice alone.
class Noise {
public:
    float Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / 8388608.0f - 1;
    }

private:
    uint32_t m_state = 2463534242u;
};

// A band filter that stays stable while its centre moves; the gain at the centre is 1.
class BandFilter {
public:
    void Tune(float centre, float sharpness) {
        m_slope = std::tan(Tau / 2 * std::min(centre, Rate * 0.45f) / Rate);
        m_damping = 1 / sharpness;
    }

    float Next(float input) {
        const float band = (m_band + m_slope * (input - m_low)) / (1 + m_slope * (m_slope + m_damping));
        m_band = 2 * band - m_band;
        m_low += 2 * m_slope * band;
        return band * m_damping;
    }

private:
    float m_slope = 0, m_damping = 1, m_band = 0, m_low = 0;
};

}  // namespace engine::synth

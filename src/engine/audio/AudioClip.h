#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ContentNode;
struct SoundRecipe;

// One channel of sound, from samples or from a <sound> recipe. A recipe's length is known at once; its samples are
// synthesised on a worker thread when they are first wanted. They are kept in 16 bits, half the memory of floats,
// which matters for the tunes: half a minute of music is 2.6 MB so, where a speaker plays no more than 16 bits.
class AudioClip {
public:
    using Sample = std::int16_t;
    using Samples = std::shared_future<std::vector<Sample>>;
    // A kept sample is a level times this, rounded, and clipped to what 16 bits hold.
    static constexpr float Scale = 32768;
    static Sample ToSample(float level);
    static float ToLevel(Sample sample) { return static_cast<float>(sample) * (1 / Scale); }
    static std::vector<Sample> ToSamples(const std::vector<float>& levels);

    static std::shared_ptr<AudioClip> FromContent(const ContentNode& node);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<float>& levels, int frequency);

    std::string Name;

    int Frequency() const { return m_frequency; }
    float Length() const { return static_cast<float>(m_sampleCount) / static_cast<float>(m_frequency); }
    const Samples& Data();
    // So that no thread outlives the sound.
    static void AwaitSyntheses();

private:
    int m_frequency = 0;
    size_t m_sampleCount = 0;
    std::shared_ptr<const SoundRecipe> m_recipe;
    Samples m_samples;
};

}  // namespace engine

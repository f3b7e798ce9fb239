#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ContentNode;
struct SoundRecipe;

// One channel of sound, from samples or from a <sound> recipe. A recipe's length is known at once; its samples are
// synthesised on a worker thread when they are first wanted.
class AudioClip {
public:
    using Samples = std::shared_future<std::vector<float>>;

    static std::shared_ptr<AudioClip> FromContent(const ContentNode& node);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int frequency);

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

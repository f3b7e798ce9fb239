/*
 * Makes clips whose samples come through a shared future, whether they exist already or are
 * synthesised at the first call of Data. A list holds a copy of each running synthesis, so that
 * AwaitSyntheses can join them all even when their clips are gone.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/synth/RecipeReader.h"
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/content/ContentNode.h"

namespace engine {
namespace {

// Waiting for a synthesis also joins its thread.
std::vector<AudioClip::Samples> syntheses;

void ForgetFinishedSyntheses() {
    std::erase_if(syntheses, [](const AudioClip::Samples& samples) {
        // Waiting for zero seconds only asks whether the task is done.
        if (samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        samples.wait();
        return true;
    });
}

}  // namespace

void AudioClip::AwaitSyntheses() {
    for (const Samples& samples : std::exchange(syntheses, {})) samples.wait();
}

std::shared_ptr<AudioClip> AudioClip::FromContent(const ContentNode& node) {
    if (node.Name != "sound") return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->Name = node.Get("name", "");
    clip->m_recipe = std::make_shared<SoundRecipe>(ReadRecipe(node));
    clip->m_frequency = static_cast<int>(synth::Rate);
    clip->m_sampleCount = SampleCountOf(*clip->m_recipe);
    return clip;
}

AudioClip::Sample AudioClip::ToSample(float level) {
    // 0.5 becomes 16384, while 1 would become 32768 and is clipped to 32767.
    return static_cast<Sample>(std::clamp(std::lround(level * Scale), -32768L, 32767L));
}

std::vector<AudioClip::Sample> AudioClip::ToSamples(const std::vector<float>& levels) {
    std::vector<Sample> samples(levels.size());
    std::ranges::transform(levels, samples.begin(), &ToSample);
    return samples;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& levels, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->Name = std::move(name);
    clip->m_frequency = frequency;
    clip->m_sampleCount = levels.size();
    // An already fulfilled promise makes the future valid, so Data never starts a thread for this
    // clip.
    std::promise<std::vector<Sample>> ready;
    ready.set_value(ToSamples(levels));
    clip->m_samples = ready.get_future();
    return clip;
}

const AudioClip::Samples& AudioClip::Data() {
    if (!m_samples.valid()) {
        // The task shares the recipe, so the clip may go before it ends.
        m_samples = std::async(std::launch::async, [recipe = m_recipe] { return ToSamples(Synthesize(*recipe)); });
        ForgetFinishedSyntheses();
        // The last future of an async task blocks when destroyed. This copy spares a dying clip
        // that wait.
        syntheses.push_back(m_samples);
    }
    return m_samples;
}

}  // namespace engine

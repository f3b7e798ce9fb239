#pragma once

#include <vector>

#include "engine/audio/synth/SoundRecipe.h"

namespace engine {

// Renders a recipe to one channel at 44,100 Hz whose loudest sample is the recipe's peak. Safe on any thread.
std::vector<float> Synthesize(const SoundRecipe& recipe);
size_t SampleCountOf(const SoundRecipe& recipe);

namespace synth {
void AddVoice(std::vector<float>& mix, const VoiceLayer& voice);
void AddTrack(std::vector<float>& mix, const NoteLayer& track);
}  // namespace synth

}  // namespace engine

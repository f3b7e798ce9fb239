#pragma once

#include "engine/audio/synth/SoundRecipe.h"

namespace engine {

class ContentNode;

// Reads a <sound> element; docs/content.md describes it.
SoundRecipe ReadRecipe(const ContentNode& node);

}  // namespace engine

#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"

namespace tuvo {

// The source that the pet on screen speaks through; null while no pet is loaded.
Ref<AudioSource> PetVoice();

}  // namespace tuvo

#pragma once

#include "data/audio/AudioEnum.h"
#include "engine/animation/StateBehaviour.h"
#include "pet/OwnPet.h"

namespace tuvo {

// A clip, and the voice line that goes with it.
struct VoicedClip {
    const char* Clip;
    std::optional<AudioEnum> Voice;
};

// Base of the behaviours on the states of the live pet's graph.
class PetStateBehaviour : public StateBehaviour {
protected:
    // Fills the state with the clip, and speaks its line.
    static void Perform(Animator& animator, const AnimatorState& state, const VoicedClip& choice);
    static bool HeadsOrTails() { return Random::Range(0, 2) == 1; }
};

}  // namespace tuvo

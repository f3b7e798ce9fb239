#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// A bare start, for a first scene without logo or loading screen: it loads the same three scenes and the pet, and is
// gone.
class StartUpController : public Behaviour {
private:
    void OnCreate() override;
    Routine LoadSequence();
};

}  // namespace tuvo

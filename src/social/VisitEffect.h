#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// The gift box of a visited room.
// TODO(social): comes with the visited rooms' scenes.
class VisitEffect : public Behaviour {
public:
    static inline Ref<VisitEffect> Instance;

    void OpenBoxEffect() {}
};

}  // namespace tuvo

#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// A behaviour that reads each press itself and picks what lies under it by a ray of its own, through the cover of a
// window in front, as a camera that shows the world while a window over it lets the player choose there. The router
// never routes those presses to what it picks, so it says what that is.
class PicksThroughWindows : public Behaviour {
public:
    // What a finger coming down at this screen point would pick now; null for nothing.
    virtual Ref<SceneObject> PickedAt(Vec2 screenPoint) const = 0;
};

}  // namespace engine

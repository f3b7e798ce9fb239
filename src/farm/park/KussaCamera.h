#pragma once

#include "engine/widgets/touch/PicksThroughWindows.h"
#include "framework/Prelude.h"

namespace tuvo {

// The camera that shows all three lands while the player changes rides. The window in front keeps touches from the
// world meanwhile, so it reads them itself.
class KussaCamera : public PicksThroughWindows {
public:
    static inline Ref<KussaCamera> Instance;

    Ref<SceneObject> KussaCameraGo;
    // One point of the world for each land.
    std::vector<Ref<SceneObject>> LandTransList;

    void Describe(Fields& fields) override;

    void HandleClick(Vec2 screenPoint);
    // A land's plus or change sign, while the camera shows the lands.
    Ref<SceneObject> PickedAt(Vec2 screenPoint) const override;

private:
    void OnCreate() override;
    void Tick() override;
};

}  // namespace tuvo

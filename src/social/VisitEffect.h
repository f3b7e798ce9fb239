#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// The gift box of a terrace or an outing, and the effects of an egg or a flower given.
class VisitEffect : public Behaviour {
public:
    // That of the scene loaded now; null once its scene is gone.
    static inline Ref<VisitEffect> Instance;

    void Describe(Fields& fields) override;

    void ShowBoxEffect();
    void CloseBoxEffect();
    void OpenBoxEffect();
    void HideBoxEffect();
    void ShowEggEffect();
    void ShowFlowerEffect();

private:
    void OnCreate() override;
    void OnBegin() override;

    Ref<SceneObject> EggEffect, FlowerEffect, BoxEffect, BoxCloseEffect, BoxOpenEffect;
};

}  // namespace tuvo

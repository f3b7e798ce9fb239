#pragma once

#include "engine/widgets/touch/TouchBehaviour.h"
#include "framework/Prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

class XpBoosterBannerContainer;

// The level badge: the level's number in a ring that fills with experience. A tap opens the settings.
class LevelBannerContainer : public TouchBehaviour {
public:
    // While the ring is on its way to a new value.
    bool IsShowEffect = false;

    void Describe(Fields& fields) override;
    // Allows or forbids the glow on the ring.
    void SetEffectActive(bool enable);
    void OnClick() override;

private:
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override { IsShowEffect = false; }
    void OnRelease() override;

    void UpdateLevelEvent();
    void UpdateLevelLabel();
    void UpdateXPSprite();
    void ShowFill(float amount);
    Routine AnimateFill(float target);

    Ref<Label> LevelLabel;
    Ref<Sprite> XpSprite;
    Ref<SceneObject> Effect;
    Ref<SceneObject> Star;
    Ref<XpBoosterBannerContainer> boosterBanner;
    bool canShowEffect = true;
    float totaltime = 1.5f;
    float circleradius = 48;
};

}  // namespace tuvo

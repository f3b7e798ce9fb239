#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

struct FarmSeedTable;

// One seed of the seed shop. Before its level it is locked, and may be had for an advertisement.
class FarmSeedItemView : public Behaviour {
public:
    // With the seed's id.
    Event<int> OnSeedClick;
    Event<int> OnAdsClick;

    void Describe(Fields& fields) override;

    void Show(const FarmSeedTable& seed);
    void UpdateLock(int level);
    void UpdateAdsUI(bool adsReady);

private:
    Ref<Sprite> ItemIcon;
    Ref<Sprite> MoneyIcon;
    Ref<Label> NameLabel;
    Ref<Label> NeedTimeLabel;
    Ref<Label> PriceLabel;
    Ref<Label> LockLabel;
    Ref<SceneObject> LockPart;
    Ref<SceneObject> BuyBtnPart;
    Ref<SceneObject> AdsBtnObj;
    const FarmSeedTable* m_seed = nullptr;
};

}  // namespace tuvo

#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/WindowBase.h"

namespace tuvo {

// The offer of one potion.
class PotionBanner : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetBannerId(int potionId);

private:
    void BuyBtnClick();

    Ref<Sprite> IconSprite;
    Ref<Label> NameLabel;
    Ref<Label> DesLabel;
    Ref<Label> PriceLabel;

    int m_id = 0;
};

// Sells the three potions for money, and points to the package that holds many.
class PotionWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void OnCreate() override;
    void GiftBtnClick();

    Ref<PotionBanner> EnergyBanner;
    Ref<PotionBanner> HealingBanner;
    Ref<PotionBanner> HungerBanner;
    Ref<Label> GiftPrice;
};

}  // namespace tuvo

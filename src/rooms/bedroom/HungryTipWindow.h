#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

// Offers to rest a tired pet at once, for an advertisement or for diamonds.
class HungryTipWindow : public WindowBase {
public:
    static constexpr int RestPrice = 50;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    void OkBtnClick();
    void ReflashBtn();
    // The other face of the offer: an energy potion from the stock, or one to buy.
    void UseJuice_UI();
    void UseJuiceClick();
    void AdsBtnClick();

private:
    enum class Offer { Advertisement = 1, Diamonds };

    void ShowOffer(bool open);
    void RestByAdvertisement();
    void RestByDiamonds();
    // A pet that has slept its fill while the offer stood needs nothing more: the window says so and takes nothing.
    bool ShowsRestedByItself();
    void BuyCallBack(const Value& result);
    // Static, because the rest is owed even if the window has gone meanwhile.
    static void Finish(Ref<HungryTipWindow> window);

    Ref<Label> TipLabel, PriceLabel;
    Ref<SceneObject> DiamondSpriteObj, adsSpriteObj, EffectObject, BtnObject, FullObject, BuyBtnObj, AdsBtnObj;
    Ref<Sprite> HungryTuvo, FullTuvo;
    Offer type = Offer::Advertisement;
};

}  // namespace tuvo

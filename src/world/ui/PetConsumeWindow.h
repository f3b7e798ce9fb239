#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

// Asks whether to pay for something. It stays open after a purchase until the buyer fires
// `PET_COMMON_CONSUME_WINDOW_CLOSE`. Arguments: a text with {0}, the text for that, the ConsumeType, the price, a
// `Callback`.
class PetConsumeWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void BuyBtnClick();

    Ref<Label> TipLabel, PriceLabel;
    Ref<Sprite> CostTypeIcon;
    Callback OnBuyBtnClicked;
};

}  // namespace tuvo

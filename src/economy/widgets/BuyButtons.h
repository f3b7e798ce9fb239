#pragma once

#include "decor/addons/AddOnItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchBehaviour.h"

namespace tuvo {

// Buys the selected furniture or outfit. It shows the price, or how the item is earned instead.
class CommonBuyBtn : public TouchBehaviour {
public:
    void Describe(Fields& fields) override;
    void SetPriceForItem(const AddOnPtr& item);
    void OnClick() override;

private:
    Ref<SceneObject> NotFree;
    Ref<Label> Free;
    Ref<Label> PriceLabel;
    Ref<Sprite> MoneyType;
};

// Buys the selected item before its level.
class CommonBuyUnlockBtn : public TouchBehaviour {
public:
    void Describe(Fields& fields) override;
    void SetPriceForItem(const AddOnPtr& item);
    void OnClick() override;

private:
    Ref<Label> PriceLabel;
    Ref<Sprite> MoneyType;
};

}  // namespace tuvo

#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/WindowBase.h"

namespace tuvo {

struct GoldshopTable;

// A shop of diamond packs alone, which goes on to offer the diamond week card.
class StoneShopController : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void OnCreate() override;
    void BtnCloseOnClick();

    Ref<SceneObject> AdsItem;
    Ref<SceneObject> CommodityItem;
    Ref<SceneObject> CommodityParent;

    std::map<int, Ref<SceneObject>> m_rows;
};

// One of its packs. A one-time offer goes away once it is paid for.
class StoneShopItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Init(const GoldshopTable& row);

private:
    void BtnBuyOnClick();
    void BuyCallBack(const Value& data);

    Ref<Sprite> Icon;
    Ref<Label> NameLabel;
    Ref<Label> InfoLabel;
    Ref<Label> PriceLabel;
    Ref<Label> DiscountLabel;
    Ref<SceneObject> DiscountBadge;
    Ref<SceneObject> ResultBlock;

    const GoldshopTable* m_row = nullptr;
};

}  // namespace tuvo

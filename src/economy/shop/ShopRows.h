#pragma once

#include "economy/GiftManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "platform/ads/AdsBanner.h"

namespace tuvo {

class GoldShopController;
struct GoldshopTable;

// Shows the row that gives coins or diamonds for an advertisement, if one may be offered now.
void OfferAdRow(Ref<SceneObject> row, AdsBanner::AdsRewardType type);

// A pack of coins, priced in diamonds, or of diamonds, priced in money.
class GoldShopItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Init(int id, Ref<GoldShopController> window);

private:
    void BtnBuyOnClick();
    void BuyWithDiamonds();

    Ref<Sprite> GoldIcon;
    Ref<Label> ReceiveGoldText;
    Ref<Label> BuyPriceText;
    Ref<SceneObject> StoneIcon;

    const GoldshopTable* m_goldshopTable = nullptr;
    Ref<GoldShopController> m_window;
};

// A product of the discount tab.
class WechatShopItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Init(int productId, Ref<GoldShopController> window);

private:
    void BuyBtnClick();
    void BuyCallBack(const Value& data);

    Ref<Sprite> IconSprite;
    Ref<Label> NameLabel;
    Ref<Label> PriceBtnLabel;

    int m_productId = 0;
    Ref<GoldShopController> m_window;
};

// A week card: bought once, then claimed here each day.
class WeekGiftItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnActivate() override { ChangeLabel(); }
    void OnRelease() override;

    void ChangeLabel();
    void BuyBtnClick();

    Ref<Label> BtnLable;
    Ref<Button> BtnBuy;
    GiftManager::Week WeeKType = GiftManager::Week::Diamond;
    bool m_shownRunning = false;
};

}  // namespace tuvo

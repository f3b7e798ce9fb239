#pragma once

#include "economy/shop/ShopTab.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Grid.h"
#include "ui/WindowBase.h"

namespace tuvo {

// The shop: coins for diamonds, diamonds for money and, on some channels, products at a discount. It opens on the
// tab that its argument names, else on the coins.
class GoldShopController : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    void ShowTab(ShopTab tab);
    // Takes a product off the discount tab for as long as the window lives.
    void RepositionWechatGrid(int productId);

private:
    struct Tab {
        Ref<SceneObject> BgSelect;
        Ref<SceneObject> BgNormal;
        Ref<SceneObject> Container;
        Ref<Grid> Rows;
        Ref<SceneObject> Item;

        void Show(bool selected) const;
        Ref<SceneObject> AddRow(int id) const;
    };

    void OnCreate() override;

    void InitView();
    void UpdateAdsState();
    void HideAdsBanner();
    void WechatTabClick();
    void BtnCloseOnClick();
    void DelayOpenGift();

    Tab m_gold;
    Tab m_diamond;
    Tab m_wechat;
    Ref<SceneObject> GoldAds;
    Ref<SceneObject> DiamondAds;
    Ref<SceneObject> WechatBtnObj;
    Ref<Label> DiamondWeekPrice;
    Ref<Label> GoldWeekPrice;

    ShopTab curTab = ShopTab::Coins;
    bool isInitView = false;
    std::map<int, Ref<SceneObject>> WechatItemViews;
};

}  // namespace tuvo

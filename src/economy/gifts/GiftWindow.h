#pragma once

#include "economy/FuncAdsState.h"
#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Shows and sells the package that its argument names. A running subscription is claimed here instead, and the pass
// that summons every role is had for diamonds or an advertisement. Each panel is named after its product's id.
class GiftWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void OnCreate() override;

    Ref<SceneObject> ShownPanel() const;
    void ChangeMonthLabel();
    void AndroidUI();

    void BtnBuyClick();
    void BuyCallBack(const Value& data);
    void BuySummonPass();
    void AndroidAdsSucBack();

    // By the product that they belong to.
    std::map<int, Ref<Label>> m_priceLabels;
    std::map<int, Ref<Label>> m_buttonLabels;

    Ref<SceneObject> GiftProduct;
    std::vector<Ref<SceneObject>> PetMonthNotBuy;
    std::vector<Ref<SceneObject>> PetMonthBought;
    std::vector<Ref<SceneObject>> CurrentPrices;
    std::vector<Ref<SceneObject>> ActivityPrices;
    Ref<SceneObject> MonthDesPanel;
    Ref<SceneObject> _700023Diamond;

    int m_CurrentShowGift = 0;
    bool m_shownRunning = false;
    FuncAdsState m_stateWhenOpenUI = FuncAdsState::None;
};

}  // namespace tuvo

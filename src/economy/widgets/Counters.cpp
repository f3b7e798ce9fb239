#include "economy/widgets/Counters.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "framework/EventBus.h"
#include "platform/ads/AdsBanner.h"
#include "platform/ads/AdsManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(CoinContainer);
REGISTER_BEHAVIOUR(DiamondContainer);
REGISTER_BEHAVIOUR(CoinButtonController);
REGISTER_BEHAVIOUR(DiamondButtonController);
REGISTER_BEHAVIOUR(ShopMenuButtonController);

void ShowBalance(Ref<Label> label, ConsumeType currency) {
    const bool coins = currency == ConsumeType::Coin;
    const auto refresh = [label, coins](const Value&) {
        const UserManager& user = *Main::Instance->UserManager;
        label->SetNumber(coins ? user.GetCoin() : user.GetDiamond());
    };
    refresh({});
    Main::Instance->EventBus->AddListener(coins ? EventId::COIN_CHANGE : EventId::DIAMOND_CHANGE,
                                          {label.Get(), refresh});
}

void CurrencyContainer::DescribeAs(Fields& fields, std::string_view label, std::string_view addHandler) {
    fields.Add(label, m_label)
        .Optional("HasAdsObj", HasAdsObj)
        .Handler(addHandler, this, &CurrencyContainer::AddBtnClick);
}

void CurrencyContainer::OnActivate() {
    ShowBalance(m_label, m_currency);
    UpdateAdsMark();
    Main::Instance->EventBus->AddListener(EventId::Ads_Is_Ready, {this, &CurrencyContainer::OnAdsReady});
}

void CurrencyContainer::AddBtnClick() {
    AudioManager::PlayClick();
    GameStateManager::Instance().FireAction(IsCoins() ? GameAction::OpenCoinShop : GameAction::OpenDiamondWindow);
}

void CurrencyContainer::UpdateAdsMark() {
    using enum AdsBanner::AdsRewardType;
    if (HasAdsObj) HasAdsObj->SetActive(Main::Instance->AdsManager->ShowAdsBanner(IsCoins() ? Gold : Diamond));
}

void CurrencyContainer::OnAdsReady(const Value& kind) {
    using Kind = AdsManager::IosAdsType;
    if (kind.As<Kind>() == (IsCoins() ? Kind::Gold : Kind::Diamond)) UpdateAdsMark();
}

void ShopMenuButtonController::Describe(Fields& fields) {
    GameActionButtonController::Describe(fields);
    fields.Add("CoinLabel", CoinLabel);
}

}  // namespace tuvo

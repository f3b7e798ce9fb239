/*
 * Keeps coin and diamond labels in step with the player's balance and opens the matching shop from
 * the button beside them. ShowBalance and HideBalance work on any label; CurrencyContainer calls
 * them as it is activated and deactivated, so it listens only while active. It also shows a mark
 * when an advertisement for its currency may be offered.
 */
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

namespace {

int ChangeEventOf(ConsumeType currency) {
    // Any currency other than coins is treated as diamonds, here and in the listener.
    return currency == ConsumeType::Coin ? EventId::COIN_CHANGE : EventId::DIAMOND_CHANGE;
}

// Equal for the same label, so that it can be taken away again.
OnEvent BalanceListener(const Ref<Label>& label, ConsumeType currency) {
    return {label.Get(), [label, currency](const Value&) {
                const UserManager& user = *Main::Instance->UserManager;
                label->SetNumber(currency == ConsumeType::Coin ? user.GetCoin() : user.GetDiamond());
            }};
}

}  // namespace

void ShowBalance(Ref<Label> label, ConsumeType currency) {
    const OnEvent refresh = BalanceListener(label, currency);
    // The event tells only of later changes, so the present balance is written by hand first. The
    // listener ignores its argument, so an empty value will do.
    refresh({});
    Main::Instance->EventBus->AddListener(ChangeEventOf(currency), refresh);
}

void HideBalance(Ref<Label> label, ConsumeType currency) {
    // Must get the same label and currency as ShowBalance; another currency would look under the
    // wrong event and leave the listener in place.
    Main::Instance->EventBus->RemoveListener(ChangeEventOf(currency), BalanceListener(label, currency));
}

void CurrencyContainer::DescribeAs(Fields& fields, std::string_view label, std::string_view addHandler) {
    fields.Add(label, m_label)
        .Optional("HasAdsObj", HasAdsObj)
        .Handler(addHandler, this, &CurrencyContainer::AddBtnClick);
}

void CurrencyContainer::OnActivate() {
    ShowBalance(m_label, m_currency);
    // Asked again at each activation, because an advertisement may have become ready while the
    // container was not listening.
    UpdateAdsMark();
    Main::Instance->EventBus->AddListener(EventId::Ads_Is_Ready, {this, &CurrencyContainer::OnAdsReady});
}

void CurrencyContainer::OnDeactivate() {
    HideBalance(m_label, m_currency);
    Main::Instance->EventBus->RemoveListener(EventId::Ads_Is_Ready, {this, &CurrencyContainer::OnAdsReady});
}

void CurrencyContainer::AddBtnClick() {
    AudioManager::PlayClick();
    GameStateManager::Instance().FireAction(IsCoins() ? GameAction::OpenCoinShop : GameAction::OpenDiamondWindow);
}

void CurrencyContainer::UpdateAdsMark() {
    using enum AdsBanner::AdsRewardType;
    // The mark is an optional field, so a container without one skips the question.
    if (HasAdsObj) HasAdsObj->SetActive(Main::Instance->AdsManager->ShowAdsBanner(IsCoins() ? Gold : Diamond));
}

void CurrencyContainer::OnAdsReady(const Value& kind) {
    using Kind = AdsManager::IosAdsType;
    // The event serves both currencies, and its value says which kind became ready; a coin
    // container ignores news about diamonds.
    if (kind.As<Kind>() == (IsCoins() ? Kind::Gold : Kind::Diamond)) UpdateAdsMark();
}

void ShopMenuButtonController::Describe(Fields& fields) {
    // The base class registers its own fields first; only the label is added here.
    GameActionButtonController::Describe(fields);
    fields.Add("CoinLabel", CoinLabel);
}

}  // namespace tuvo

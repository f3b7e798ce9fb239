/*
 * Shows what an item costs on two kinds of buy button and turns a press into a game action. The
 * buttons do not carry out the purchase or remember the item: SetPriceForItem only fills the
 * labels, and whoever handles the action must know what is selected.
 */
#include "economy/widgets/BuyButtons.h"

#include "core/GameStateManager.h"
#include "economy/PurchaseManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(CommonBuyBtn);
REGISTER_BEHAVIOUR(CommonBuyUnlockBtn);

void CommonBuyBtn::Describe(Fields& fields) {
    fields.Add("NotFree", NotFree).Add("Free", Free).Add("PriceLabel", PriceLabel).Add("MoneyType", MoneyType);
}

void CommonBuyBtn::SetPriceForItem(const AddOnPtr& item) {
    switch (item->UnlockType()) {
        case AddOnUnlockType::Buy:
            PriceLabel->SetNumber(item->Price());
            MoneyType->SetSpriteName(PurchaseManager::GetMoneyIcon(item->PriceType()));
            break;
        case AddOnUnlockType::SignIn: Free->SetText("签到获得"); break;
        case AddOnUnlockType::TreasureBox: Free->SetText("百宝箱获得"); break;
        case AddOnUnlockType::Travel: Free->SetText("去郊游获得"); break;
        // Any other unlock type leaves the whole button as it was, including which half is
        // visible.
        default: return;
    }
    // Only the four types above get here, so exactly one of price and hint is shown.
    const bool forSale = item->UnlockType() == AddOnUnlockType::Buy;
    NotFree->SetActive(forSale);
    Free->Object().SetActive(!forSale);
}

void CommonBuyBtn::OnClick() { GameStateManager::Instance().FireAction(GameAction::BuyItem); }

void CommonBuyUnlockBtn::Describe(Fields& fields) { fields.Add("PriceLabel", PriceLabel).Add("MoneyType", MoneyType); }

void CommonBuyUnlockBtn::SetPriceForItem(const AddOnPtr& item) {
    // This price and its currency are a separate pair from the Price and PriceType that
    // CommonBuyBtn shows.
    PriceLabel->SetNumber(item->UnlockPrice());
    MoneyType->SetSpriteName(PurchaseManager::GetMoneyIcon(item->DirctPriceType()));
}

void CommonBuyUnlockBtn::OnClick() { GameStateManager::Instance().FireAction(GameAction::BuyLockedItem); }

}  // namespace tuvo

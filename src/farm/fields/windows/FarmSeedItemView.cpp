/*
 * Fills one entry of the seed shop from its table row and raises the seed's id when a button is
 * tapped. Show comes first, as UpdateLock and both button handlers read the seed it stores;
 * UpdateLock comes before UpdateAdsUI, which looks at the lock it set.
 */
#include "farm/fields/windows/FarmSeedItemView.h"

#include "data/tables/FarmTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "farm/FarmPanels.h"
#include "ui/helpers/ClockText.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FarmSeedItemView);

void FarmSeedItemView::Describe(Fields& fields) {
    fields.Add("ItemIcon", ItemIcon).Add("MoneyIcon", MoneyIcon).Add("NameLabel", NameLabel);
    fields.Add("NeedTimeLabel", NeedTimeLabel).Add("PriceLabel", PriceLabel).Add("LockLabel", LockLabel);
    fields.Add("LockPart", LockPart).Add("BuyBtnPart", BuyBtnPart).Add("AdsBtnObj", AdsBtnObj);
    fields.Handler("OnBuyBtnClick", [this](const Args&) { OnSeedClick(m_seed->Id); });
    fields.Handler("OnAdsBtnClick", [this](const Args&) { OnAdsClick(m_seed->Id); });
}

void FarmSeedItemView::Show(const FarmSeedTable& seed) {
    // Keeps a pointer to the row, not a copy, so the row must outlive this view.
    m_seed = &seed;
    Object().Name = Format("Seed_{}", seed.Id);
    ItemIcon->SetSpriteName(seed.Icon);
    NameLabel->SetText(seed.Name);
    NeedTimeLabel->SetText(ClockText(TimeSpan::FromSeconds(seed.Needtime)));
    FarmPanels::ShowCurrency(*MoneyIcon, seed.Costtype);
    PriceLabel->SetNumber(seed.Price);
    LockLabel->SetText(Format(Localization::Get("UNLOCK_TIPS"), seed.UnlockLevel));
}

void FarmSeedItemView::UpdateLock(int level) {
    // Exactly one part is switched on: for UnlockLevel 5, level 4 gives the lock and level 5 the
    // buy button.
    LockPart->SetActive(level < m_seed->UnlockLevel);
    BuyBtnPart->SetActive(level >= m_seed->UnlockLevel);
}

void FarmSeedItemView::UpdateAdsUI(bool adsReady) {
    // An open seed needs no advertisement. On a locked one the button takes the place of the level
    // hint.
    if (!LockPart->ActiveSelf()) return;
    LockLabel->Object().SetActive(!adsReady);
    AdsBtnObj->SetActive(adsReady);
}

}  // namespace tuvo

/*
 * Runs one row that pays coins or diamonds for an advertisement. A tap disables the button and
 * asks `AdsManager` for the advertisement of the row's `Type`; the reward callback pays and then
 * updates the row. `TimeCooling` sets label and button and runs again each second while a wait
 * remains.
 */
#include "platform/ads/AdsBanner.h"

#include "core/Main.h"
#include "economy/PurchaseManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"

namespace tuvo {

REGISTER_BEHAVIOUR(AdsBanner);

void AdsBanner::Describe(Fields& fields) {
    fields.Add("Type", Type).Add("Num", Num).Add("BtnLook", BtnLook).Add("BtnLabel", BtnLabel);
    fields.Optional("NumLabel", NumLabel).Optional("MovieObj", MovieObj);
    fields.Handler("LookBtnClick", this, &AdsBanner::LookBtnClick);
}

void AdsBanner::OnOpen() {
    BtnLabel->Object().SetLocalPosition(Vec3());
    if (MovieObj) MovieObj->SetActive(false);
    if (NumLabel) NumLabel->SetNumber(Num);
    TimeCooling();
}

void AdsBanner::LookBtnClick() {
    BtnLook->SetInteractable(false);
    // The reward is due even when the row has gone meanwhile.
    Main::Instance->AdsManager->ShowRewardAds(Type, [type = Type, num = Num, row = Ref(this)](const Value&) {
        PurchaseManager& wallet = *Main::Instance->PurchaseManager;
        // Any type other than Gold is paid in diamonds.
        type == AdsRewardType::Gold ? wallet.BuyCoin(num) : wallet.BuyDiamond(num);
        if (row) row->TimeCooling();
    });
}

void AdsBanner::TimeCooling() {
    const std::int64_t coolTime = Main::Instance->AdsManager->AndroidAdsCoolTime(Type);
    BtnLabel->SetText(coolTime > 0 ? ToText(coolTime) : "观看");
    // Needs both: a remaining time of exactly 0 and the consent of `ShowAdsBannerCool`.
    BtnLook->SetInteractable(coolTime == 0 && Main::Instance->AdsManager->ShowAdsBannerCool(Type));
    // Drops a pending call first, as `OnOpen` and the reward also start this, and two countdowns
    // would otherwise run side by side.
    CancelCall("TimeCooling");
    if (coolTime > 0) CallLater("TimeCooling", 1, {this, &AdsBanner::TimeCooling});
}

}  // namespace tuvo

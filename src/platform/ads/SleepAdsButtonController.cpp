/*
 * Starts a video on a click, adds to the sleep meter when its callback runs, and counts the
 * cooldown down on a label. The countdown reschedules itself by name, and that pending call is
 * also what blocks clicks. Activation starts it and deactivation cancels it.
 */
#include "platform/ads/SleepAdsButtonController.h"

#include "core/Main.h"
#include "engine/widgets/Label.h"
#include "pet/MainGameLogic.h"
#include "platform/ads/AdsManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

constexpr auto Kind = AdsManager::IosAdsType::Normal;
constexpr float RestGained = 20;

}  // namespace

REGISTER_BEHAVIOUR(SleepAdsButtonController);

void SleepAdsButtonController::Describe(Fields& fields) { fields.Add("CoolLabel", CoolLabel); }

void SleepAdsButtonController::OnClick() {
    if (IsCallPending("UpdateCoolLabel")) return;
    AdsManager& ads = *Main::Instance->AdsManager;
    if (!ads.CanShowIosAds(AdsManager::IOS_ADS_SLEEP, Kind)) {
        const Callback hide{this, [this] { Object().SetActive(false); }};
        TipsWindow::Show("暂时没有广告了，等会再试", hide, hide);
        return;
    }
    // The button may be gone when the video ends, so it is checked again, while the meter is
    // raised either way.
    const auto rest = [button = Ref(this)](const Value&) {
        Main::Instance->MainGameLogic->AddSleepMeter(RestGained);
        if (button) button->UpdateCoolLabel();
    };
    ads.ShowIosAds(AdsManager::IOS_ADS_SLEEP, rest, nullptr, Kind);
}

void SleepAdsButtonController::UpdateCoolLabel() {
    const std::int64_t coolTime = Main::Instance->AdsManager->IosCoolTime(Kind);
    CoolLabel->Object().SetActive(coolTime > 0);
    CoolLabel->SetNumber(coolTime);
    // Dropping the pending call first keeps a single countdown when activation or a reward
    // refreshes the label early.
    CancelCall("UpdateCoolLabel");
    if (coolTime > 0) CallLater("UpdateCoolLabel", 1, {this, &SleepAdsButtonController::UpdateCoolLabel});
}

}  // namespace tuvo

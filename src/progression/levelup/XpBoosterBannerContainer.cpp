/*
 * Shows the experience bonus in a label for three seconds, if there is one.
 */
#include "progression/levelup/XpBoosterBannerContainer.h"

#include "core/Main.h"
#include "pet/MainGameLogic.h"

namespace tuvo {

REGISTER_BEHAVIOUR(XpBoosterBannerContainer);

void XpBoosterBannerContainer::Describe(Fields& fields) { fields.Add("XpBoosterLabel", XpBoosterLabel); }

void XpBoosterBannerContainer::OnCreate() { ShowBriefly(); }

void XpBoosterBannerContainer::UpdateXPEvent() {
    // A banner already on screen is neither refreshed nor prolonged.
    if (!Object().ActiveSelf() && !Main::Instance->MainGameLogic->IsSleeping()) ShowBriefly();
}

void XpBoosterBannerContainer::ShowBriefly() {
    const float boost = Main::Instance->MainGameLogic->ChargeXpBoost();
    Object().SetActive(boost > 0);
    if (boost <= 0) return;
    XpBoosterLabel->SetText(Format("+{:.1f}%", boost));
    // An earlier call could otherwise hide this showing too soon.
    CancelCall("Hide");
    CallLater("Hide", 3, [this] { Object().SetActive(false); });
}

}  // namespace tuvo

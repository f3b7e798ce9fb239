/*
 * Shifts a list of widgets by the difference between the wanted lift and the lift already applied,
 * so repeated calls do not add up.
 */
#include "platform/ads/BannerAdsController.h"

#include "engine/widgets/Widget.h"

namespace tuvo {

REGISTER_BEHAVIOUR(BannerAdsController);

void BannerAdsController::Describe(Fields& fields) { fields.Add("NeedChanges", NeedChanges).Keep(m_lifted); }

void BannerAdsController::Lift(float height) {
    // From 0 to 90 the step is 90, a second 90 gives 0, and going back to 0 gives -90.
    const float step = height - std::exchange(m_lifted, height);
    if (step == 0) return;
    for (const Ref<Widget>& widget : NeedChanges) {
        if (widget->IsAnchored()) {
            widget->SetVerticalOffsets(widget->BottomOffset() + step, widget->TopOffset() + step);
            widget->UpdateAnchors();
        } else {
            widget->Object().SetLocalPosition(widget->Object().LocalPosition() + Vec3(0, step, 0));
        }
    }
}

}  // namespace tuvo

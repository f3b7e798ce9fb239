/*
 * Shifts widgets by their vertical offsets. Until Init finds a notch, topHeight stays 0 and the
 * three notch methods do nothing; ChangeBottomAds works regardless.
 */
#include "ui/helpers/ScreenAdapter.h"

#include "core/Main.h"
#include "engine/widgets/Widget.h"
#include "platform/SDKManager.h"

namespace tuvo {

static constexpr int NotchHeight = 30;

REGISTER_BEHAVIOUR(ScreenAdapter);

void ScreenAdapter::Describe(Fields& fields) { fields.Add("AdapterRect", AdapterRect); }

void ScreenAdapter::OnCreate() {
    if (Instance) return;
    Instance = this;
    Object().KeepAcrossScenes();
}

void ScreenAdapter::Init() {
    if (Main::Instance->SDKManager->hasNotchInScreen()) topHeight = NotchHeight;
}

void ScreenAdapter::ChangeTopAchor(Ref<SceneObject> object, int otherH) const {
    // Both edges move alike: an otherH of 10 with a notch gives 10 + 30 = 40 units.
    if (NeedAdapter()) Shift(object, -otherH - topHeight, -otherH - topHeight);
}

void ScreenAdapter::ChangeRightAchor(Ref<SceneObject> object) const {
    if (NeedAdapter()) Shift(object, 0, -topHeight);
}

void ScreenAdapter::ChangeBottomAchor(Ref<SceneObject> object) const {
    if (NeedAdapter()) Shift(object, topHeight, topHeight);
}

void ScreenAdapter::ChangeBottomAds(Ref<Widget> widget) const {
    if (widget) Shift(widget->Object(), AdsHeight, AdsHeight);
}

void ScreenAdapter::Shift(Ref<SceneObject> object, int bottom, int top) const {
    const Ref<Widget> widget = object ? object->Get<Widget>() : nullptr;
    // The shift adds to the present offsets, so a second call on the same object moves it again.
    if (widget) widget->SetVerticalOffsets(widget->BottomOffset() + bottom, widget->TopOffset() + top);
}

}  // namespace tuvo

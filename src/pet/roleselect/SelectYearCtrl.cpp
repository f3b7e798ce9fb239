#include "pet/roleselect/SelectYearCtrl.h"

#include "data/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "pet/roleselect/RoleSelectWindow.h"

namespace tuvo {
namespace {

constexpr float Pitch = 64;
// The list is lifted by this much, which puts the year shown first in the middle.
constexpr float parentoffset = SelectYearCtrl::FirstShown * Pitch;

}  // namespace

REGISTER_BEHAVIOUR(SelectYearCtrl);
REGISTER_BEHAVIOUR(SelectYearAutoScale);

void SelectYearCtrl::Describe(Fields& fields) {
    fields.Add("Years", Years)
        .Add("Scrollview", Scrollview)
        .Add("NextButton", NextButton)
        .Add("BackButton", BackButton)
        .Add("Window", Window)
        .Handler("ButtonClick", this, &SelectYearCtrl::ButtonClick)
        .Handler("ConfirmClick", this, &SelectYearCtrl::ConfirmClick);
}

void SelectYearCtrl::OnCreate() {
    curobj = Years.at(FirstShown);
    Scrollview->Centered.Add({this, &SelectYearCtrl::CenterOn});
}

void SelectYearCtrl::CenterOn(Ref<SceneObject> item) {
    curyear = ParseInt(item->Name).value_or(0);
    curobj = item;
}

void SelectYearCtrl::ButtonClick(Ref<SceneObject> button) {
    const auto index = std::find(Years.begin(), Years.end(), curobj) - Years.begin() + (button == NextButton ? 1 : -1);
    if (index >= 0 && index < std::ssize(Years)) Scrollview->CenterOn(Years[index]);
}

void SelectYearCtrl::ConfirmClick() {
    AudioManager::PlayClick();
    if (curyear != 0) return Window->SelectYearFinish(curyear);
    for (const Ref<SceneObject>& arrow : {BackButton, NextButton}) {
        Tween::CompleteAll(*arrow);
        Tween::ScaleTo(*arrow, Vec3(1.4f), 0.6f).SetLoops(2, true);
    }
}

void SelectYearAutoScale::Describe(Fields& fields) {
    fields.Add("maxScale", maxScale).Add("minScale", minScale).Add("ItemWeight", ItemWeight);
}

void SelectYearAutoScale::OnBegin() { m_panel = Object().GetInParents<Panel>(); }

void SelectYearAutoScale::Tick() {
    const float distance = std::abs(Object().LocalPosition().y + parentoffset - m_panel->ClipOffset.y);
    if (distance < ItemWeight + Pitch) Object().SetLocalScale(Lerp(maxScale, minScale, distance / ItemWeight));
}

}  // namespace tuvo

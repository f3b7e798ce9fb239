/*
 * Lets the player pick the land whose ride is to be changed. Opening puts the park view into its
 * change mode, turns the park camera on and places a marker over each land in use; a tap on a
 * marker opens the shop for that land. The camera goes off whenever the window is deactivated or
 * closed, and closing also ends the change mode.
 */
#include "farm/park/windows/KursaaBuildWin.h"

#include "farm/FarmPanels.h"
#include "farm/park/KussaCamera.h"
#include "farm/park/ParkControl.h"
#include "farm/park/ParkViewManager.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

// The wheel and the tower are taller than the rest.
float MarkerLift(const LandBase& land) { return land.Holds(9317201) ? 320 : land.Holds(9317205) ? 340 : 250; }

// Does nothing in a world without the park camera, so the closing hooks can call it there as well.
void ShowCamera(bool show) {
    if (KussaCamera::Instance) KussaCamera::Instance->KussaCameraGo->SetActive(show);
}

}  // namespace

REGISTER_BEHAVIOUR(KursaaBuildWin);

void KursaaBuildWin::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("ChangeTransList", ChangeTransList).Handler("OnMarkerClick", this, &KursaaBuildWin::OnMarkerClick);
}

void KursaaBuildWin::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    if (const auto park = ParkControl::Instance().ParkViewMana) park->EnterChangeStatus();
    ShowView();
}

void KursaaBuildWin::OnActive() {
    WindowBase::OnActive();
    // The markers are worked out afresh on every return to this window, since a ride may have been
    // changed in the shop meanwhile and the height depends on the ride.
    ShowView();
}

void KursaaBuildWin::OnDeactive() {
    WindowBase::OnDeactive();
    ShowCamera(false);
}

void KursaaBuildWin::OnClose() {
    WindowBase::OnClose();
    ShowCamera(false);
    if (const auto park = ParkControl::Instance().ParkViewMana) park->ExitChangeStatus();
}

void KursaaBuildWin::ShowView() {
    // The camera is the own park's: a world that has none, such as a friend's after the scene started afresh, has
    // nothing to build on.
    if (!KussaCamera::Instance) return Close();
    ShowCamera(true);
    for (const LandBasePtr& land : ParkControl::Instance().LandBaseInfo()) {
        SceneObject& marker = *ChangeTransList.at(land->LandID() - 1);
        marker.SetActive(land->Status() == LandStatus::Land_Using);
        // A hidden marker is not moved; it gets its place when its land is in use again.
        if (!marker.ActiveSelf()) continue;
        const Vec3 anchor = KussaCamera::Instance->LandTransList.at(land->LandID() - 1)->Position();
        // The lift is added after the conversion, so it counts in units of the interface, not of
        // the world.
        marker.SetLocalPosition(FarmPanels::InterfacePoint(anchor) + Vec3(0, MarkerLift(*land), 0));
    }
}

void KursaaBuildWin::OnMarkerClick(Ref<SceneObject> marker) {
    // The position in the list gives the land: the first marker stands for land 1. The list must
    // therefore keep the order of the land ids.
    ChangeDevice(static_cast<int>(std::ranges::find(ChangeTransList, marker) - ChangeTransList.begin()) + 1);
}

void KursaaBuildWin::ChangeDevice(int landId) {
    WindowManager::OpenWindow(WindowType::ParkShopWindow, {ParkControl::Instance().FindLand(landId)});
}

}  // namespace tuvo

/*
 * Connects the land views on the screen with the lands held by `ParkControl`. Creation starts the
 * park's timers and the event listening; once the behaviour begins, it registers itself with
 * `ParkControl` and binds each view to its land, and release stops the timers and the listening
 * again. In between it passes redraws on to the views and closes the speed-up window when the
 * camera moves or the player taps something else.
 */
#include "farm/park/ParkViewManager.h"

#include "engine/physics/Collider.h"
#include "farm/FarmRules.h"
#include "farm/park/LandItemView.h"
#include "farm/park/ParkControl.h"
#include "framework/EventBus.h"
#include "ui/WindowManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ParkViewManager);

void ParkViewManager::Describe(Fields& fields) { fields.Add("LandViewList", LandViewList); }

// An id outside this table makes `at` throw, so a new ride needs its playing time here before a
// visitor can use it.
float ParkViewManager::KussaEquipTimeInfo(int deviceId) {
    static const std::map<int, float> seconds = {{9317201, 13.333f}, {9317202, 19.2f},   {9317203, 12},
                                                 {9317204, 12},      {9317205, 16.667f}, {9317206, 16},
                                                 {9317207, 13.167f}, {9317208, 15.667f}};
    return seconds.at(deviceId);
}

void ParkViewManager::OnCreate() {
    ParkControl::Instance().InitTimer();
    Listen(true);
}

// By now it is known whether this is a visit.
void ParkViewManager::OnBegin() {
    ParkControl& park = ParkControl::Instance();
    park.ParkViewMana = this;
    const std::vector<LandBasePtr>& lands = park.IsVisit() ? park.VisitLandData() : park.LandBaseInfo();
    // Land ids count from 1 and the views from 0, so land 3 goes to `LandViewList[2]`. A view
    // whose land is not in the list is skipped and stays unbound.
    for (int landId = 1; landId <= std::ssize(LandViewList); ++landId) {
        const auto land = std::ranges::find(lands, landId, &LandBase::LandID);
        if (land == lands.end()) continue;
        LandViewList[landId - 1]->Init(*land, Scenes::Find(Format("PlayGroundManager/Playground/{}", landId)), this);
    }
}

void ParkViewManager::OnRelease() {
    ParkControl::Instance().DestroyTimer();
    Listen(false);
    CloseAccelerateWindow();
}

// One list serves both to subscribe and to unsubscribe, so an event added here is also dropped on
// release.
void ParkViewManager::Listen(bool listen) {
    FarmRules::Listen(listen, EventId::PET_MOVE_CAMERA, {this, &ParkViewManager::CloseAccelerateWindow});
    FarmRules::Listen(listen, EventId::PET_CLICK_OBJECT, {this, &ParkViewManager::TouchPet});
    // The timers stood still while the game was paused; the clock did not.
    FarmRules::Listen(listen, EventId::APP_RESUME, {&ParkControl::Instance(), &ParkControl::InitTimer});
}

Ref<SceneObject> ParkViewManager::GetLandView(int deviceId) const {
    for (const Ref<LandItemView>& view : LandViewList) {
        // A view that was never bound has no land data, so that is tested before the land is asked
        // about its ride.
        if (view->LandBaseData() && view->LandBaseData()->Holds(deviceId)) return view->GuaDianTrans();
    }
    return nullptr;
}

bool ParkViewManager::IsCameraEnterKussa() const {
    return std::ranges::all_of(LandViewList, [](const auto& view) { return view->CurGameCharacterNum() == 0; });
}

void ParkViewManager::UpdateLandInfoView() {
    for (const Ref<LandItemView>& view : LandViewList) view->ShowLandItemView();
}

// Throws for a land id that has no view.
void ParkViewManager::UpdateLandView(const LandBase& land) { LandViewList.at(land.LandID() - 1)->ShowLandItemView(); }

void ParkViewManager::EnterChangeStatus() {
    CloseAccelerateWindow();
    for (const Ref<LandItemView>& view : LandViewList) {
        view->StopAnimation();
        view->ShowCallMarker(false);
    }
}

void ParkViewManager::ExitChangeStatus() {
    for (const Ref<LandItemView>& view : LandViewList) view->ShowCallMarker(true);
}

void ParkViewManager::CloseAccelerateWindow() {
    // The member is emptied before the window closes, so a second call made while it is closing
    // finds null and does nothing. The window manager is asked as well, because the reference
    // alone does not show that the window is still open.
    const Ref<WindowBase> window = std::exchange(KusaaAccleraWindow, nullptr);
    if (window && WindowManager::GetWindow(WindowType::KursaaAccelerateWin)) window->Close();
}

// A scaffold's own tap has just opened the window.
void ParkViewManager::TouchPet(const Value& clicked) {
    const Ref<Collider> collider = clicked.Or(Ref<Collider>());
    // This reads `collider` without a test. It is only run after `!collider` below has turned out
    // false, so the order of that condition matters. A tap that carries no collider closes the
    // window too.
    const auto isItsScaffold = [&](const auto& view) { return view->BuildingGo() == &collider->Object(); };
    if (!collider || std::ranges::none_of(LandViewList, isItsScaffold)) CloseAccelerateWindow();
}

}  // namespace tuvo

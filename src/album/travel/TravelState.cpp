/*
 * Ties the travel scene to its window: entering tells TravelManager and opens the window, leaving
 * closes it again, and actions between the two are answered from the window's current condition. A
 * photo id reaches the window in one of three ways: stored for a running outing, opened late, or
 * merged into the album. The award action goes through an advertisement, and its callback gives
 * the box.
 */
#include "album/travel/TravelState.h"

#include "album/travel/TravelManager.h"
#include "album/travel/TravelWindow.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "rooms/RoomAds.h"
#include "rooms/TuvoSceneController.h"
#include "social/VisitEffect.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

class TravelSceneController : public TuvoSceneController {
public:
    TravelSceneController() : TuvoSceneController(Level::Travel) { Dirt = false; }
};

constexpr int GiftBoxDrop = 40006;

}  // namespace

TravelState::TravelState(tuvo::GameStateManager* manager) : BaseGameState(manager) {
    // Set before the first OnEnter, because the base class hooks skip the scene controller while
    // this pointer is empty.
    TuvoSceneController = std::make_shared<TravelSceneController>();
}

void TravelState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    TravelManager::Instance().InTravelScene();
    travelWindow = WindowManager::OpenWindow(WindowType::TravelWindow).As<TravelWindow>();
}

void TravelState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    TravelManager::Instance().ExitTravelScene();
    if (travelWindow) WindowManager::CloseWindow(travelWindow);
    // With the handle empty, a photo id handled after the exit is logged and then dropped by the
    // check in OnAction.
    travelWindow = nullptr;
}

int TravelState::PhotoIdOf(const Value& data) {
    if (data.Is<int>()) return data.As<int>();
    // Text "123" gives 123, while text that is no number gives 0, the same as no photo.
    if (data.Is<std::string>()) return ParseInt(data.As<std::string>()).value_or(0);
    return 0;
}

void TravelState::OnAction(GameAction action, const Value& data) {
    switch (action) {
        case GameAction::OpenPhotoByID: {
            const int id = PhotoIdOf(data);
            Log::Info(Format("郊游照片: {}", id));
            if (!travelWindow) return;
            if (travelWindow->isTraveling) {
                // Stored even when it is 0: ShowPhotoPage reads this field when the animation ends
                // and takes 0 as a failed outing.
                travelWindow->curTravelId = id;
            } else if (id != 0 && travelWindow->WaitsForLatePhoto()) {
                travelWindow->ShowLatePhoto(id);
            } else if (id != 0) {
                travelWindow->PhotoJoined();
            }
            return;
        }
        case GameAction::VisitAward:
            Analytics::Report(UmengEvents::ev_jiaoyoujiemianbox_click);
            return Main::Instance->AdsManager->ShowAndroidNewAds(AdsManager::AndroidAdsType::TravelBottom,
                                                                 {this, &TravelState::AdsDoneDel});
        case GameAction::BackButton: ChangeState(GameStateManager->TerraceState); return;
        default: return BaseGameState::OnAction(action, data);
    }
}

void TravelState::AdsDoneDel() {
    Analytics::Report(UmengEvents::ev_jiaoyoujiemianbox_get);
    if (VisitEffect::Instance) VisitEffect::Instance->OpenBoxEffect();
    AwardBox(GiftBoxDrop, AdsManager::AndroidAdsType::TravelBottom);
}

}  // namespace tuvo

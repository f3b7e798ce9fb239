/*
 * Connects the kitchen to the game's state machine: food actions go to the scene controller, two
 * others open the potion window or show a rewarded ad, and the rest fall through to the common
 * room state.
 */
#include "rooms/kitchen/KitchenState.h"

#include "core/GameStateManager.h"
#include "decor/rooms/Room.h"
#include "pet/OwnPet.h"
#include "platform/Analytics.h"
#include "platform/UmengEvents.h"
#include "platform/ads/AdsManager.h"
#include "rooms/kitchen/KitchenSceneController.h"
#include "ui/WindowManager.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

KitchenState::KitchenState(tuvo::GameStateManager* manager) : CommonRoomState(manager) {
    TuvoSceneController = std::make_shared<KitchenSceneController>();
}

const Room* KitchenState::Room() const { return tuvo::Room::Kitchen; }

BaseGameState* KitchenState::EditState() const { return GameStateManager->EditKitchenState; }

KitchenSceneController& KitchenState::SceneController() const {
    // The cast holds because the constructor puts a KitchenSceneController into
    // TuvoSceneController; anything else stored there would break it.
    return static_cast<KitchenSceneController&>(*TuvoSceneController);
}

void KitchenState::OnAction(GameAction action, const Value& data) {
    switch (action) {
        case GameAction::PickUpFood: return SceneController().OnPickUpFood();
        // The action's data must be a Vec3, the screen position of the release.
        case GameAction::ReleaseFood: return SceneController().OnReleaseFood(data.As<Vec3>());
        case GameAction::OpenPotionWindow: WindowManager::OpenWindow(WindowType::PotionWindow); return;
        case GameAction::EnergyKitchenAds:
            Analytics::Report(UmengEvents::ev_chufang_click);
            // Reports the click at once; the food and the second report come only through
            // AdsDoneDel.
            return Main::Instance->AdsManager->ShowIosAds("chufang", {this, &KitchenState::AdsDoneDel}, {},
                                                          AdsManager::IosAdsType::Normal);
        default: return CommonRoomState::OnAction(action, data);
    }
}

// Callback handed to ShowIosAds, which adds 40 to the food meter.
void KitchenState::AdsDoneDel() {
    Analytics::Report(UmengEvents::ev_chufang_get);
    Needs().AddFoodMeter(40);
    MainWindow::Instance->ToggleEnergyKitchenBtn(true);
}

}  // namespace tuvo

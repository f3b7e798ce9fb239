/*
 * Runs a pop-up menu whose buttons each play a click and fire a game action. Describe names the
 * scene objects and OnCreate wires their clicks, so the fields have to be filled before OnCreate
 * runs. SetShown is the one place that switches the menu, and ShowMenu adds the staggered entrance
 * of the entries.
 */
#include "economy/widgets/ShopMenuPanel.h"

#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "decor/rooms/Room.h"
#include "engine/widgets/touch/TouchListener.h"

namespace tuvo {
namespace {

// The room that the player is in, at home or on a visit; null anywhere else.
const Room* CurrentRoom() {
    const BaseGameState* state = GameStateManager::Instance().CurrentState;
    const Level* level = state ? state->LevelEnum() : nullptr;
    // Being at home and being on a visit give the same room, so the label set in ShowMenu reads
    // alike in both.
    if (level == Level::Terrace || level == Level::VisitTerrace) return Room::Terrace;
    if (level == Level::Kitchen || level == Level::VisitKitchen) return Room::Kitchen;
    if (level == Level::Bathroom || level == Level::VisitBathroom) return Room::Bathroom;
    if (level == Level::Bedroom || level == Level::VisitBedroom) return Room::Bedroom;
    return nullptr;
}

}  // namespace

REGISTER_BEHAVIOUR(ShopMenuPanel);

void ShopMenuPanel::Describe(Fields& fields) {
    fields.Add("PanelBackground", PanelBackground).Add("MenuControllerRef", MenuControllerRef);
    fields.Add("FoodShopBtn", FoodShopBtn).Add("FurnitureBtn", FurnitureBtn).Add("WardrobeBtn", WardrobeBtn);
    fields.Add("CoinBtn", CoinBtn).Add("DiamondBtn", DiamondBtn);
    fields.Add("FurnitureLabel", FurnitureLabel).Add("ShowAnimator", ShowAnimator);
    fields.Handler("ToggleMenu", this, &ShopMenuPanel::ToggleMenu);
}

void ShopMenuPanel::OnCreate() {
    TouchListener::Of(PanelBackground).Clicked.Add({this, &ShopMenuPanel::ToggleMenu});
    Bind(FoodShopBtn, GameAction::OpenFoodShop, false);
    Bind(FurnitureBtn, GameAction::OpenRoomEdit, false);
    Bind(WardrobeBtn, GameAction::OpenWardrobe, false);
    Bind(CoinBtn, GameAction::OpenCoinShop, true);
    Bind(DiamondBtn, GameAction::OpenDiamondWindow, true);
    // Starts hidden whatever the scene says, and brings IsShow in line with the objects.
    CloseMenu();
}

// With closesMenu the menu is hidden before the action fires, so whatever the action opens finds
// it already closed.
void ShopMenuPanel::Bind(Ref<SceneObject> button, GameAction action, bool closesMenu) {
    const auto onClick = [=, this](Ref<SceneObject>) {
        AudioManager::PlayClick();
        if (closesMenu) CloseMenu();
        GameStateManager::Instance().FireAction(action);
    };
    TouchListener::Of(button).Clicked.Add({this, onClick});
}

void ShopMenuPanel::SetShown(bool shown) {
    IsShow = shown;
    PanelBackground->SetActive(shown);
    MenuControllerRef->SetActive(shown);
}

void ShopMenuPanel::ShowMenu() {
    SetShown(true);
    // Entries are hidden first so that ShowItems can bring them back one at a time.
    for (const Ref<Animator>& item : ShowAnimator) item->Object().SetActive(false);
    if (const Room* room = CurrentRoom()) FurnitureLabel->SetText(room->Id);
    // A run left over from an earlier opening would otherwise go on beside the new one.
    StopAllRoutines();
    StartRoutine(ShowItems());
}

Routine ShopMenuPanel::ShowItems() {
    for (const Ref<Animator>& item : ShowAnimator) {
        // The object is switched on before Play. With 0.05 seconds between entries, the fourth
        // starts about 0.15 seconds after the first.
        item->Object().SetActive(true);
        item->Play("ZJM_UI_GW_01");
        co_await Seconds(0.05f);
    }
}

}  // namespace tuvo

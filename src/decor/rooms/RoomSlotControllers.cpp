/*
 * Swaps the furniture objects of the loaded room scene when the set of items to show changes. Each
 * room's class supplies a table of named slots, and an update finds its slot by the item's
 * category. Updates that arrive before OnBegin wait in StartItemUpdates; OnBegin shows them, or
 * asks the edit controller for the current set when none is waiting.
 */
#include "decor/rooms/RoomSlotControllers.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "decor/rooms/EditRoomStates.h"
#include "decor/rooms/RoomEditController.h"
#include "decor/slots/RoomPrefabSlotItem.h"

namespace tuvo {

REGISTER_BEHAVIOUR(TerraceSlotController);
REGISTER_BEHAVIOUR(KitchenSlotController);
REGISTER_BEHAVIOUR(BathroomSlotController);
REGISTER_BEHAVIOUR(BedroomSlotController);

void CommonRoomSlotController::Describe(Fields& fields) {
    for (Slot& slot : m_slots) fields.Add(slot.Name, slot.Object);
}

void CommonRoomSlotController::OnCreate() {
    Main::Instance->RoomEditController->OnAddOnSlotChange.Add({this, &CommonRoomSlotController::UpdateItems});
    CurrentSlotController = this;
}

void CommonRoomSlotController::OnBegin() {
    // Set before the calls below, since UpdateItems would otherwise store the items again and show
    // nothing.
    UpdatedItemsOnStart = true;
    if (!StartItemUpdates.empty()) return UpdateItems(std::exchange(StartItemUpdates, {}));
    const bool decorating = GameStateManager::Instance().Current<CommonEditRoomState>();
    UpdateItems(Main::Instance->RoomEditController->GetCurrentItems(decorating));
}

void CommonRoomSlotController::UpdateItems(const Furnishing& items) {
    if (!UpdatedItemsOnStart) {
        StartItemUpdates = items;
        return;
    }
    for (const auto& [category, item] : items) CheckAndUpdateItem(item);
    OnUpdateItemsEvent();
}

void CommonRoomSlotController::CheckAndUpdateItem(const std::shared_ptr<RoomItem>& item) {
    // ShownItem is null until the first update, so the scene's initial object always goes on to
    // Update, which keeps it if its name is already the item's id.
    const auto slot = std::ranges::find(m_slots, item->Category, &Slot::Category);
    if (slot == m_slots.end() || slot->ShownItem == item) return;
    // When the new piece cannot be made the old one stays, and is still the one to replace next time.
    if (const Ref<SceneObject> object = static_cast<const RoomPrefabSlotItem&>(*item->SlotItem).Update(slot->Object)) {
        slot->Object = object;
        slot->ShownItem = item;
    }
}

Ref<SceneObject> CommonRoomSlotController::GetGameObjectByRoomItem(const std::shared_ptr<RoomItem>& item) const {
    // Compares the shared pointers, so a second RoomItem made for the same add-on is not found.
    const auto slot = std::ranges::find(m_slots, item, &Slot::ShownItem);
    return slot == m_slots.end() ? nullptr : slot->Object;
}

// The order of the rows does not matter, as lookups go by category. The names do, because Describe
// passes them on as field names.
TerraceSlotController::TerraceSlotController()
    : CommonRoomSlotController({
          {"Window", RoomItemCategory::TerraceWindow},
          {"Background", RoomItemCategory::TerraceBackground},
          {"Floor", RoomItemCategory::TerraceFloor},
          {"Table", RoomItemCategory::TerraceTable},
          {"Rug", RoomItemCategory::TerraceRug},
      }) {}

KitchenSlotController::KitchenSlotController()
    : CommonRoomSlotController({
          {"Table", RoomItemCategory::KitchenTable},
          {"IceBox", RoomItemCategory::KitchenIcebox},
          {"Window", RoomItemCategory::KitchenWindow},
          {"Wall", RoomItemCategory::KitchenWall},
      }) {}

BathroomSlotController::BathroomSlotController()
    : CommonRoomSlotController({
          {"Wall", RoomItemCategory::BathroomWall},
          {"BathTub", RoomItemCategory::BathroomBathTub},
          {"Tiles", RoomItemCategory::BathroomTiles},
          {"Sink", RoomItemCategory::BathroomSink},
      }) {}

BedroomSlotController::BedroomSlotController()
    : CommonRoomSlotController({
          {"Bed", RoomItemCategory::BedroomBed},
          {"Bedspread", RoomItemCategory::BedroomBedspread},
          {"Lamp", RoomItemCategory::BedroomLamp},
          {"Wall", RoomItemCategory::BedroomWall},
      }) {}

}  // namespace tuvo

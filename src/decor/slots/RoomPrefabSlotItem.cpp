/*
 * Makes the scene object for a piece of decoration and uses that object's name as the record of
 * which Id it shows.
 */
#include "decor/slots/RoomPrefabSlotItem.h"

#include "data/resources/ResourceMgr.h"
#include "decor/rooms/RoomItem.h"
#include "engine/physics/Collider.h"
#include "framework/GameLog.h"
#include "pet/touch/SceneTouchHandler.h"

namespace tuvo {

Ref<SceneObject> RoomPrefabSlotItem::Update(Ref<SceneObject> slot) const {
    if (slot && slot->Name == ToText(Id)) return slot;
    const Ref<SceneObject> model = ResourceMgr::LoadAsset(Id, RegularResType::ScenesObjects);
    if (!model) {
        GameLog::Error("The decoration model {0} is missing", Id);
        return nullptr;
    }
    // Destroyed only now that the new model is known to exist; done earlier, a failed load would
    // leave a gap in the room.
    if (slot) slot->DestroyNow();
    const Ref<SceneObject> piece = model->Clone();
    // The test at the top compares this name next time; without it the same piece would be rebuilt
    // on a later update.
    piece->Name = ToText(Id);
    piece->ResetLocalPose();
    piece->SetLayerRecursively(LayerNamed("Furniture"));
    return piece;
}

void RoomPrefabSlotItem::SetBoxCollider(SceneObject& go, const RoomItem& newRoomItem) {
    if (newRoomItem.Category != RoomItemCategory::BedroomLamp) return;
    const Ref<BoxCollider> box = go.Add<BoxCollider>();
    box->Center = {-0.9f, 1.4f, -4.8f};
    box->Size = {1, 1.3f, 0};
    go.Add<SceneTouchHandler>()->Action = GameAction::SwitchLight;
}

}  // namespace tuvo

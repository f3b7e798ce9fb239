/*
 * Swaps the rigid piece that hangs in a frame: the old object is destroyed, then a clone of the
 * model for this Id is put in its place with its own material.
 */
#include "decor/slots/PrefabSlotItem.h"

#include "data/resources/ResourceMgr.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "engine/render/ModelRenderer.h"
#include "framework/Assert.h"

namespace tuvo {

Ref<SceneObject> PrefabSlotItem::UpdateSlot(Ref<SceneObject> slotFrame, Ref<SceneObject> equipedItem,
                                            const WardrobeItem& addonWrapper) const {
    // Done even when the new item is empty, which is how a frame gets cleared.
    RemoveOldAddOn(equipedItem);
    return AddNewAddOn(slotFrame, addonWrapper);
}

void PrefabSlotItem::RemoveOldAddOn(Ref<SceneObject> equipedItem) {
    if (equipedItem) equipedItem->DestroyNow();
}

Ref<SceneObject> PrefabSlotItem::AddNewAddOn(Ref<SceneObject> slotFrame, const WardrobeItem& addonWrapper) const {
    // The wrapper only decides whether there is anything to show; model and material come from
    // this object's Id.
    if (addonWrapper.SlotItem->IsEmpty()) return nullptr;
    const Ref<SceneObject> model = ResourceMgr::LoadAsset(Id, RegularResType::CharacterMesh);
    Assert::NotNull(model, "slotItemGameObject", "Does the Prefab exist in Resources folder: {0}", ToString());
    const Ref<SceneObject> piece = model->Clone(slotFrame);
    piece->ResetLocalPose();
    piece->Get<ModelRenderer>()->SetMaterial(ResourceMgr::LoadAsset<Material>(Id, RegularResType::CharacterMaterial));
    return piece;
}

}  // namespace tuvo

/*
 * Builds the pet's garments and fills in their materials. A garment's model is loaded by id,
 * cloned, bound to the pet and recorded in the CharacterData field that its class picks through
 * RendererIn, so one UpdateSlot serves several kinds. The dress adds a fallback to the bare body,
 * while fur loads no model and recolours the head and eyes. Nothing here destroys the garment that
 * was worn before; TuvoSlotController does that first.
 */
#include "decor/slots/ClothingSlotItems.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/resources/ResourceMgr.h"
#include "decor/slots/TuvoSlotController.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "engine/render/ModelRenderer.h"
#include "framework/GameLog.h"
#include "pet/CharacterData.h"
#include "social/VisitController.h"
#include "social/VisitRoomState.h"

namespace tuvo {
namespace {

constexpr int UpperTeethMaterial = 900002;
constexpr int LowerTeethMaterial = 900003;
constexpr int PropellerCap = 9101012;
constexpr int PropellerMaterial = 9101099;

std::shared_ptr<Material> LoadMaterial(int id) {
    return ResourceMgr::LoadAsset<Material>(id, RegularResType::CharacterMaterial);
}

// On a visit the model plays the friend's pet, in that pet's fur.
std::optional<int> VisitedFurId() {
    // A visit fur alone is not enough: outside the visit state it is ignored and the player's own
    // fur counts.
    const auto& fur = Main::Instance->VisitController->VisitFurItem;
    if (!fur || !GameStateManager::Instance().Current<VisitRoomState>()) return std::nullopt;
    return fur->AddOn->Id();
}

// The argument of value_or is evaluated on a visit too, so the player's own fur item must exist
// with an add-on even then.
int BodyFurId() {
    return VisitedFurId().value_or(Main::Instance->WardrobeItemManager->GetCurrentFurItem()->AddOn->Id());
}

// Null when the model is missing.
Ref<ModelRenderer> PutOn(int modelId, TuvoSlotController& pet) {
    const Ref<SceneObject> model = ResourceMgr::LoadAsset(modelId, RegularResType::CharacterMesh);
    if (!model) {
        GameLog::Error("The clothing model {0} is missing", modelId);
        return nullptr;
    }
    const Ref<SceneObject> garment = model->Clone();
    TuvoSlotController::BindPrefab(*garment, pet.Object(), true);
    return garment->Get<ModelRenderer>();
}

}  // namespace

Ref<SceneObject> MeshSlotItem::UpdateSlot(CharacterData& characterData, TuvoSlotController& tuvoSlotController) const {
    // This is a reference into characterData, so the assignment below changes the pet's own field.
    // An empty item or a missing model sets it to null, which drops the link to the previous
    // garment.
    Ref<ModelRenderer>& renderer = RendererIn(characterData);
    renderer = IsEmpty() ? nullptr : PutOn(Id, tuvoSlotController);
    if (!renderer) return nullptr;
    renderer->Materials = LoadMaterials();
    return renderer->Object();
}

auto MeshSlotItem::LoadMaterials() const -> Materials { return {LoadMaterial(Id)}; }

Ref<ModelRenderer>& HeadwearSlotItem::RendererIn(CharacterData& data) const { return data.HeadWearRenderer; }
Ref<ModelRenderer>& EyewearSlotItem::RendererIn(CharacterData& data) const { return data.EyeWearRenderer; }
Ref<ModelRenderer>& TieSlotItem::RendererIn(CharacterData& data) const { return data.TieRenderer; }
Ref<ModelRenderer>& DressSlotItem::RendererIn(CharacterData& data) const { return data.BodyRenderer; }

auto HeadwearSlotItem::LoadMaterials() const -> Materials {
    // The cap with the propeller takes two materials, and the propeller's comes first in the list.
    if (Id == PropellerCap) return {LoadMaterial(PropellerMaterial), LoadMaterial(Id)};
    return MeshSlotItem::LoadMaterials();
}

Ref<SceneObject> DressSlotItem::UpdateSlot(CharacterData& characterData, TuvoSlotController& tuvoSlotController) const {
    // An empty dress, or one whose model is missing, has just left BodyRenderer null; the code
    // below fills it again with the fur's own body model.
    if (const Ref<SceneObject> dressed = MeshSlotItem::UpdateSlot(characterData, tuvoSlotController)) return dressed;
    characterData.BodyRenderer = PutOn(BodyFurId(), tuvoSlotController);
    if (!characterData.BodyRenderer) return nullptr;
    // The dress's place stays null so that the fur keeps index 1, as in LoadMaterials.
    characterData.BodyRenderer->Materials = {nullptr, LoadMaterial(BodyFurId())};
    return characterData.BodyRenderer->Object();
}

auto DressSlotItem::LoadMaterials() const -> Materials { return {LoadMaterial(Id), LoadMaterial(BodyFurId())}; }

void FurSlotItem::UpdateSlot(CharacterData& characterData) const {
    const std::shared_ptr<Material> fur = LoadMaterial(VisitedFurId().value_or(Id));
    // The order is a contract with TuvoSlotController, which reaches the lower teeth at index 0,
    // the upper teeth at 1 and the fur at 2 to draw dirt on them.
    characterData.HeadRenderer->Materials = {LoadMaterial(LowerTeethMaterial), LoadMaterial(UpperTeethMaterial), fur};
    characterData.LeftEyeRenderer->Materials = {fur};
    characterData.RightEyeRenderer->Materials = {fur};
}

CostumeSlotItem::CostumeSlotItem(int id, std::shared_ptr<tuvo::DressSlotItem> dress,
                                 std::shared_ptr<HeadwearSlotItem> headwear,
                                 std::shared_ptr<tuvo::EyewearSlotItem> eyewear, std::shared_ptr<tuvo::TieSlotItem> tie)
    : SlotItem(id),
      DressSlotItem(std::move(dress)),
      HeadWearSlotItem(std::move(headwear)),
      EyewearSlotItem(std::move(eyewear)),
      TieSlotItem(std::move(tie)) {}

// The parts are empty items rather than null pointers, so code that follows them finds an object
// in each.
EmptyCostumeSlotItem::EmptyCostumeSlotItem()
    : CostumeSlotItem(-15, std::make_shared<EmptyDressSlotItem>(), std::make_shared<EmptyHeadwearSlotItem>(),
                      std::make_shared<EmptyEyewearSlotItem>(), std::make_shared<EmptyTieSlotItem>()) {}

}  // namespace tuvo

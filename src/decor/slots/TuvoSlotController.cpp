/*
 * Dresses the pet: an outfit, which maps categories to items, becomes garment objects and renderer
 * materials, and m_worn remembers what each category shows. UpdateItems settles the fur and the
 * choice between costume and separate garments, then UpdateItem skips what is already shown unless
 * forced. Outfits that arrive before OnBegin wait in StartItemUpdates. The outfits for bed, visits
 * and travel take the same path. The remaining methods set layer, pose, dirt and potion effects on
 * the dressed pet.
 */
#include "decor/slots/TuvoSlotController.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/slots/ClothingSlotItems.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "decor/wardrobe/WardrobeItemFactory.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "economy/ItemId.h"
#include "engine/render/ModelRenderer.h"
#include "framework/GameLog.h"
#include "pet/CharacterController.h"
#include "pet/CharacterData.h"
#include "pet/MainGameLogic.h"
#include "social/VisitController.h"

namespace tuvo {
namespace {

using Category = WardrobeItemCategory;

// The slots of the head's renderer.
constexpr int LowerTeeth = 0, UpperTeeth = 1, HeadFur = 2;
constexpr std::string_view DirtAlpha = "_DirtAlpha";

constexpr int BigTravelTie = 9101248;
constexpr int TwoTravelTie = 9101249;

struct Potion {
    int Food;
    const char* Effect;
};
constexpr Potion Potions[] = {{ItemId::EnergyPotion, "Effect/6003"},
                              {ItemId::HungerPotion, "Effect/6001"},
                              {ItemId::HealingPotion, "Effect/6002"}};
constexpr std::string_view HideEffectCall = "HideEatEffect";
constexpr float EffectSeconds = 2;
constexpr float EffectScale = 0.001760563f;  // the effects are drawn in interface units

// Lists every category, because UpdateItems touches only those in the outfit; a garment whose
// category was left out would stay on the pet.
Outfit NothingWorn() {
    Outfit outfit;
    for (Category* category : Category::AllCategories) outfit[category] = category->DefaultItem;
    return outfit;
}

// A costume is shown unless a separate garment is being tried on.
bool ShowsCostume(const Outfit& outfit) {
    // A part with an add-on that is not enabled counts as tried on. With a costume, an enabled tie
    // and a hat that is not enabled, the hat makes the result false and the separate garments are
    // shown.
    const auto triedOn = [&](Category* part) { return outfit.at(part)->AddOn && !outfit.at(part)->IsEnabled(); };
    return outfit.at(Category::Costume)->AddOn && std::ranges::none_of(Category::Costume->SubCategories, triedOn);
}

void SetMaterialDirtColorAlpha(const std::shared_ptr<Material>& material, float alpha) {
    // Null is expected here: the bare body's material list starts with a null entry.
    if (material && material->Has(DirtAlpha)) material->SetFloat(DirtAlpha, alpha);
}

// The materials hold cleanness, so dirt is turned round: a brushDirt of 0.25 is written as 0.75.
void SetTeethDirt(Material& teeth, float brushDirt, float pickDirt) {
    teeth.SetFloat("_BurshClean", 1 - brushDirt);
    teeth.SetFloat("_PickClean", 1 - pickDirt);
}

}  // namespace

REGISTER_BEHAVIOUR(TuvoSlotController);

void TuvoSlotController::Describe(Fields& fields) { fields.Add("CharacterData", CharacterData).Add("Dirt", Dirt); }

void TuvoSlotController::OnCreate() {
    Main::Instance->WardrobeEditController->OnAddOnSlotChange.Add({this, &TuvoSlotController::OnOutfitChanged});
    CharacterData->OpenNormalCollider(true);
}

void TuvoSlotController::OnBegin() {
    // Must come before the calls below, or UpdateItems would store the outfit instead of showing
    // it.
    UpdatedItemsOnStart = true;
    const GameStateManager& states = GameStateManager::Instance();
    if (!StartItemUpdates.empty()) {
        UpdateItems(std::exchange(StartItemUpdates, {}));
    } else if (states.CurrentState == states.BedroomState || states.CurrentState == states.WashState) {
        UpdateSlotsForBedAndTeethClean();
    } else {
        UpdateItems(
            Main::Instance->WardrobeEditController->GetCurrentItems(states.CurrentState == states.WardrobeState));
    }
}

void TuvoSlotController::UpdateItems(const Outfit& items, bool forceUpdate) {
    if (!UpdatedItemsOnStart) {
        // The forceUpdate flag is not kept. UpdateItems has put nothing in m_worn by then, so the
        // items count as new in OnBegin anyway.
        StartItemUpdates = items;
        return;
    }
    Outfit outfit = items;
    // The number of the user's role is the key for the fur item, which overrides the outfit's fur.
    // When no item is found the outfit's own fur stays.
    const int role = static_cast<int>(Main::Instance->UserManager->GetUserRole());
    if (const Item fur = Main::Instance->WardrobeItemManager->FindItem(role)) outfit[Category::Fur] = fur;
    // A costume and the separate garments share the same part entries in m_worn, so only one side
    // may remain, or they would replace each other in the loop below.
    if (ShowsCostume(outfit)) {
        for (Category* part : Category::Costume->SubCategories) outfit.erase(part);
    } else {
        outfit.erase(Category::Costume);
    }
    for (const auto& [category, item] : outfit) UpdateItem(item, forceUpdate);
    Main::Instance->WardrobeEditController->OnSlotsUpdatedEvent();
    OnUpdateItemsEvent();
}

void TuvoSlotController::UpdateItem(const Item& item, bool forceUpdate) {
    if (!forceUpdate && item == ShownItem(item->Category)) return;
    if (item->Category == Category::Fur) {
        static_cast<const FurSlotItem&>(*item->SlotItem).UpdateSlot(*CharacterData);
    } else if (item->Category == Category::Costume) {
        // Parts are recorded under their own categories, so a separate garment put on later finds
        // the costume's part there and destroys it.
        for (const auto& [category, part] : item->SubItems) RebuildPart(part);
    } else {
        RebuildPart(item);
        // The costume is no longer complete. If its entry stayed, choosing the same costume again
        // would look like no change and be skipped.
        m_worn.erase(Category::Costume);
    }
    // RebuildPart has already stored this for a separate garment; for fur and costumes, which have
    // no object of their own, this is the only record.
    m_worn[item->Category].Shown = item;
}

void TuvoSlotController::RebuildPart(const Item& item) {
    // A category not worn before gets an empty entry here, whose null object is passed over. The
    // old garment goes first, so that two never hang on the pet for one category.
    if (const Ref<SceneObject> old = m_worn[item->Category].Object) old->DestroyNow();
    // The object is null for an empty item, but the item is recorded all the same, so the next
    // unforced update can skip it.
    m_worn[item->Category] = {item,
                              static_cast<const MeshSlotItem&>(*item->SlotItem).UpdateSlot(*CharacterData, *this)};
}

auto TuvoSlotController::ShownItem(WardrobeItemCategory* category) const -> Item {
    const Worn* worn = m_worn.Find(category);
    return worn ? worn->Shown : nullptr;
}

void TuvoSlotController::BindPrefab(SceneObject& prefab, Ref<SceneObject> parent, bool updateBones) {
    if (!parent) return;
    prefab.SetParent(parent, Keep::LocalPose);
    prefab.ResetLocalPose();
    // Takes the pet's present layer, so a garment put on between OnLevelEnter and OnLevelExit
    // lands on "UI" with the rest.
    prefab.SetLayerRecursively(parent->Layer);
    if (!updateBones) return;
    const Ref<ModelRenderer> renderer = prefab.Get<ModelRenderer>();
    renderer->BindBones(*parent);
    // Shapes without their bone stay with the model's root, and no other shape is disturbed.
    for (const std::string& bone : renderer->BoneNames()) {
        if (!renderer->BoneNamed(bone)) GameLog::Error("{0} follows the unknown bone {1}", prefab.Name, bone);
    }
}

// Looks at all direct children before going deeper, so a direct child "Hat" wins over a "Hat"
// nested in an earlier sibling. Deeper levels are searched branch by branch. The starting object
// itself is not tested, and null means no match.
Ref<SceneObject> TuvoSlotController::FindChildByName(const SceneObject& transform, std::string_view childName) {
    const std::vector<Ref<SceneObject>> children = transform.Children();
    for (const Ref<SceneObject>& child : children) {
        if (child->Name == childName) return child;
    }
    for (const Ref<SceneObject>& child : children) {
        if (const Ref<SceneObject> found = FindChildByName(*child, childName)) return found;
    }
    return nullptr;
}

void TuvoSlotController::WearOwnOutfit(bool forceUpdate) {
    UpdateItems(Main::Instance->WardrobeEditController->GetCurrentItems(false), forceUpdate);
}

void TuvoSlotController::UpdateSlotsForBedAndTeethClean() { UpdateItems(NothingWorn()); }

void TuvoSlotController::OnVisitBedRoomEnter() { UpdateItems(NothingWorn(), true); }

// Forced, because a visit changes which fur the slot items load while the items themselves may be
// the ones already shown. The friend's fur appears only if VisitFurItem is set and the visit state
// is already current.
void TuvoSlotController::OnVisitRoomEnter() { UpdateItems(Main::Instance->VisitController->GetWardrobeItem(), true); }

void TuvoSlotController::OnTravelStart() {
    const int tie = Main::Instance->UserManager->GetUserRole() == UserManager::Role::Two ? TwoTravelTie : BigTravelTie;
    Outfit outfit = NothingWorn();
    // Only the tie differs from the defaults, and the outfit is a local map, so the player's own
    // choices stay as they are.
    outfit[Category::Tie] = WardrobeItemFactory::CreateItem(Category::Tie, Main::Instance->AddOnManager->GetAddOn(tie));
    UpdateItems(outfit);
}

void TuvoSlotController::OnLevelEnter() {
    ChangeTuvoLayer("UI");
    Object().SetPosition({0, -0.5f, -3});
    Object().SetEuler({0, 180, 0});
    Main::Instance->TuvoCharacter->GoLevelUp();
    // Takes effect at the next UpdateDirt, which then writes an alpha of 0.
    Dirt = false;
}

// Puts back fixed values, not remembered ones: a layer or pose other than these that the pet had
// before OnLevelEnter is lost.
void TuvoSlotController::OnLevelExit() {
    ChangeTuvoLayer("Player");
    Object().SetPosition({0, 0, 0});
    Object().SetEuler({0, 0, 0});
    Main::Instance->TuvoCharacter->ExitLevelUp();
    Dirt = true;
}

// Below the pet's root only objects with a renderer change layer; others keep theirs.
void TuvoSlotController::ChangeTuvoLayer(std::string_view layerName) {
    Object().Layer = LayerNamed(layerName);
    for (const Ref<ModelRenderer>& renderer : Object().GetAllInChildren<ModelRenderer>()) {
        renderer->Object().Layer = Object().Layer;
    }
}

void TuvoSlotController::UpdateDirt() {
    // Cleanliness counts up to 100: at 75 the alpha is 0.25, and at 100 the dirt is invisible.
    const float alpha = Dirt ? 1 - Main::Instance->MainGameLogic->BodyCleanliness / 100 : 0;
    SetMaterialDirtColorAlpha(CharacterData->HeadRenderer->OwnMaterial(HeadFur), alpha);
    // Null when neither a dress nor the bare body could be built; the head has been handled by
    // then.
    if (!CharacterData->BodyRenderer) return;
    for (const auto& material : CharacterData->BodyRenderer->OwnMaterials()) SetMaterialDirtColorAlpha(material, alpha);
}

// The upper teeth come first in the parameters although the lower ones have the lower material
// index. Both materials must exist, as they are used without a null test.
void TuvoSlotController::UpdateTeethDirt(float upbrushteeth, float uppickteeth, float downbrushteeth,
                                         float downpickteeth) {
    SetTeethDirt(*CharacterData->HeadRenderer->OwnMaterial(LowerTeeth), downbrushteeth, downpickteeth);
    SetTeethDirt(*CharacterData->HeadRenderer->OwnMaterial(UpperTeeth), upbrushteeth, uppickteeth);
}

void TuvoSlotController::PlayEatEffect(int id) {
    if (!Object().ActiveSelf()) return;
    // Comes before the lookup, so eating something that is no potion also ends an effect still on
    // show.
    HideEatEffect();
    const Potion* potion = std::ranges::find(Potions, id, &Potion::Food);
    if (potion == std::end(Potions)) return;

    // Each potion's effect is created on first use and then kept in the map, hidden between uses.
    Ref<SceneObject>& effect = m_eatEffects[id];
    if (!effect) effect = InitEatEffect(potion->Effect);
    effect->SetActive(true);
    // Drops the call left by an earlier potion. Otherwise a potion taken 1.5 seconds after another
    // would lose its effect after 0.5 seconds instead of 2.
    CancelCall(HideEffectCall);
    CallLater(HideEffectCall, EffectSeconds, {this, &TuvoSlotController::HideEatEffect});
    AudioManager::PlaySound(AudioEnum::USE_LIQUID);
}

Ref<SceneObject> TuvoSlotController::InitEatEffect(std::string_view path) {
    const Ref<SceneObject> effect = Resources::Instantiate(path);
    effect->SetLocalScale(EffectScale);
    effect->SetParent(Object());
    return effect;
}

void TuvoSlotController::HideEatEffect() {
    for (const auto& [food, effect] : m_eatEffects) {
        if (effect) effect->SetActive(false);
    }
}

}  // namespace tuvo

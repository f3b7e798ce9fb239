#pragma once

#include "decor/wardrobe/WardrobeItem.h"

namespace tuvo {

class CharacterData;

// Sits on the pet's model. It dresses the pet, shows its dirt, and plays the effect of a potion.
class TuvoSlotController : public Behaviour {
public:
    using Item = std::shared_ptr<WardrobeItem>;

    Ref<tuvo::CharacterData> CharacterData;
    bool Dirt = true;
    // An outfit has been put on.
    Event<> OnUpdateItemsEvent;

    void Describe(Fields& fields) override;

    // `items` holds all six categories. Only what changed is rebuilt, unless the update is forced. Before the first
    // frame only the latest outfit is kept, for that frame.
    void UpdateItems(const Outfit& items, bool forceUpdate = false);
    void UpdateItem(const Item& item, bool forceUpdate);
    // The garment of a category that is on the pet, which may be part of a costume, or the costume or the fur.
    Item ShownItem(WardrobeItemCategory* category) const;
    // Makes a garment a child of `parent`, whose bones it follows when `updateBones` is set.
    static void BindPrefab(SceneObject& prefab, Ref<SceneObject> parent, bool updateBones);
    // The first object of that name below `transform`: its own children first, then each child's descendants in turn.
    static Ref<SceneObject> FindChildByName(const SceneObject& transform, std::string_view childName);

    // Nothing but fur in bed and at the wash basin.
    void UpdateSlotsForBedAndTeethClean();
    void OnBedroomEnter() { UpdateSlotsForBedAndTeethClean(); }
    void OnBedroomExit() { WearOwnOutfit(false); }
    void OnTeethCleaningEnter() { UpdateSlotsForBedAndTeethClean(); }
    void OnTeethCleaningExit() { WearOwnOutfit(false); }
    // On a visit the model plays the friend's pet.
    void OnVisitRoomEnter();
    void OnVisitRoomExit() { WearOwnOutfit(true); }
    // Forced: the fur in bed is the host's, which may have changed with the host.
    void OnVisitBedRoomEnter();
    void OnVisitBedRoomExit() { OnVisitRoomEnter(); }
    void OnTravelStart();
    void OnTravelEnd() { WearOwnOutfit(false); }
    // The level-up party shows the pet among the interface.
    void OnLevelEnter();
    void OnLevelExit();
    void ChangeTuvoLayer(std::string_view layerName);

    void UpdateDirt();
    // Each from 0 for clean to 1.
    void UpdateTeethDirt(float upbrushteeth, float uppickteeth, float downbrushteeth, float downpickteeth);

    // Does nothing more than end the last effect unless the food is a potion.
    void PlayEatEffect(int id);
    void HideEatEffect();

private:
    struct Worn {
        Item Shown;
        Ref<SceneObject> Object;
    };

    void OnCreate() override;
    void OnBegin() override;
    void LateTick() override { UpdateDirt(); }

    void OnOutfitChanged(const Outfit& items) { UpdateItems(items); }
    void WearOwnOutfit(bool forceUpdate);
    void RebuildPart(const Item& item);
    Ref<SceneObject> InitEatEffect(std::string_view path);

    OrderedMap<WardrobeItemCategory*, Worn> m_worn;
    Outfit StartItemUpdates;
    bool UpdatedItemsOnStart = false;
    std::map<int, Ref<SceneObject>> m_eatEffects;  // by food id
};

}  // namespace tuvo

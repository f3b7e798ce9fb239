#pragma once

#include "data/tables/FarmTables.h"
#include "farm/pasture/PastureData.h"

namespace engine {
class Animator;
}

namespace tuvo {

class PastureUIItem;

// One slot of the pasture: its building and animal, its count-downs, and what a tap on it does.
class PastureItem : public Behaviour {
public:
    // Set by the controller before the slot is created.
    int DataID = 0;  // the id of its building
    int Index = 0;   // from 1
    int GUID = 0;

    // Brings models, state, count-down and marker up to date.
    void Init(int lv);
    bool IsBuyBuilding() const { return Record().IsBuyBuilding; }
    PastureItemState StatePIS() const { return m_state; }

    void BtnOnClick();
    // Ends the running count-down.
    void CompleteImmediately();
    // Starts a production without taking materials.
    void DirectlyProduce(int lv);

private:
    void OnCreate() override;
    void Tick() override;
    void OnRelease() override;

    PastureItemData Record() const;
    PastureUIItem& Marker() const;
    void Listen(bool listen);
    void CreateModels();
    void Refresh();
    Routine RefreshAfter(float seconds);
    void UnlockPastureItem(const Value& buildingId);
    void DiamondUnlockPasture(const Value& guid);

    void SetUp(const PastureItemData& record);
    void ShowModels(const PastureItemData& record);
    void ShowMarker(const PastureItemData& record);

    void Feed();
    void Harvest();
    void Steal();

    void AnimateAnimal();
    Routine AnimalLoop(bool eating);
    void SetAnimalMood(bool eating, bool relaxing);

    const PastureTable* m_pastureTable = nullptr;
    Ref<SceneObject> UnBuilding;
    Ref<SceneObject> m_building;
    Ref<SceneObject> m_Effect;
    Ref<SceneObject> m_builingEffect;
    Ref<Animator> m_animator;
    PastureItemState m_state = PastureItemState::Normal;
    // While a construction or a production counts down.
    std::optional<TimeSpan> m_remainTime;
    float m_time = 0;
};

}  // namespace tuvo

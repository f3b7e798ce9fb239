#pragma once

#include "decor/rooms/RoomItem.h"

namespace tuvo {

// Keeps the furniture of a room's scene in step with what the player has chosen or is trying out.
class CommonRoomSlotController : public Behaviour {
public:
    // That of the room scene that is loaded.
    static inline Ref<CommonRoomSlotController> CurrentSlotController;

    Event<> OnUpdateItemsEvent;

    void Describe(Fields& fields) override;
    virtual const tuvo::Room* Room() const = 0;

    // Passes over other rooms' items. Before the first frame only the latest update is kept, for that frame.
    void UpdateItems(const Furnishing& items);
    void CheckAndUpdateItem(const std::shared_ptr<RoomItem>& item);
    // Null for an item that is not shown.
    Ref<SceneObject> GetGameObjectByRoomItem(const std::shared_ptr<RoomItem>& item) const;

protected:
    struct Slot {
        std::string_view Name;  // of the field that the scene binds to its initial object
        const RoomItemCategory* Category;
        Ref<SceneObject> Object = {};
        std::shared_ptr<RoomItem> ShownItem = {};
    };

    explicit CommonRoomSlotController(std::vector<Slot> slots) : m_slots(std::move(slots)) {}

private:
    void OnCreate() override;
    void OnBegin() override;

    std::vector<Slot> m_slots;
    Furnishing StartItemUpdates;
    bool UpdatedItemsOnStart = false;
};

class TerraceSlotController : public CommonRoomSlotController {
public:
    TerraceSlotController();
    const tuvo::Room* Room() const override { return tuvo::Room::Terrace; }
};

class KitchenSlotController : public CommonRoomSlotController {
public:
    KitchenSlotController();
    const tuvo::Room* Room() const override { return tuvo::Room::Kitchen; }
};

class BathroomSlotController : public CommonRoomSlotController {
public:
    BathroomSlotController();
    const tuvo::Room* Room() const override { return tuvo::Room::Bathroom; }
};

class BedroomSlotController : public CommonRoomSlotController {
public:
    BedroomSlotController();
    const tuvo::Room* Room() const override { return tuvo::Room::Bedroom; }
};

}  // namespace tuvo

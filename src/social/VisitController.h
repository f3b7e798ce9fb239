#pragma once

#include "framework/Prelude.h"
#include "net/messages/Social.h"

namespace tuvo {

class RoomItem;
class RoomItemCategory;
class WardrobeItem;
class WardrobeItemCategory;

// The visit in progress: whom the player visits, and the eggs and flowers there are to give.
// TODO(social): the host's rooms and outfit, the gift box and the daily free gifts. Until then no visit can start.
class VisitController {
public:
    // To a friend, or from the lucky wheel to a stranger's rooms or pet world.
    enum class VType { Normal, Room, Pet };

    static constexpr bool VisitsAreOpen = false;

    void Init() {}
    static void ClearPrefs();

    // False when the visit cannot be set up.
    bool InitVisitDate(const Cmd::ReturnOtherInfo& reply);
    void ChangeVisitEvent() { OnVisitChange(); }
    void OnVisitExit() { VisitFurItem = nullptr; }
    // One item for every category.
    OrderedMap<WardrobeItemCategory*, std::shared_ptr<WardrobeItem>> GetWardrobeItem();
    OrderedMap<RoomItemCategory*, std::shared_ptr<RoomItem>> GetRoomItem() const;
    // The visited pet's role, as the id of its fur.
    int GetCurRole() const { return 901001; }

    void GiveEggFlower() {}
    // False when there is none to give.
    bool UseEgg() { return false; }
    bool UseFlower() { return false; }

    Event<> OnVisitChange;
    VType VisitType = VType::Normal;
    std::optional<Cmd::VisitUserInfo> UserInfo;
    Cmd::PetInfo VisitPetInfo;
    std::shared_ptr<WardrobeItem> VisitFurItem;
};

}  // namespace tuvo

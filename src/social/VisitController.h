#pragma once

#include "framework/Prelude.h"
#include "net/messages/Social.h"
#include "progression/rewards/DropManager.h"
#include "social/FriendControl.h"

namespace tuvo {

class AddOnItem;
class Room;
class RoomItem;
class RoomItemCategory;
class WardrobeItem;
class WardrobeItemCategory;

// What the award window shows of one award.
struct VisitAwardItem {
    int Id = 0;
    int Count = 0;
    std::string Icon;
};

// The visit in progress: whom the player visits, what the host's pet wears and its rooms hold, the gift box, the
// host's neighbours among the player's friends, and the eggs and flowers there are to give.
class VisitController {
public:
    // To a friend, or from the lucky wheel to a stranger's rooms or pet world.
    enum class VType { Normal, Room, Pet };

    static constexpr const char* FreeEggKey = "VisitController.FreeEggKey";
    static constexpr const char* FreeFlowerKey = "VisitController.FreeFlowerKey";
    static constexpr int FreeGiftsADay = 3;
    static constexpr int GiftPrice = 2;
    static constexpr int BoxDrop = 40004;
    static constexpr std::size_t OtherAwardsShown = 6;

    VisitController();
    void Init();
    static void ClearPrefs();

    // False when the visit cannot be set up; then nothing of the visit in progress changes.
    bool InitVisitDate(const Cmd::ReturnOtherInfo& info);
    OrderedMap<WardrobeItemCategory*, std::shared_ptr<WardrobeItem>> GetWardrobeItem();
    OrderedMap<RoomItemCategory*, std::shared_ptr<RoomItem>> GetRoomItem() const;
    // The visited pet's role, as the id of its fur.
    int GetCurRole() const;
    void ChangeVisitEvent();
    void OnVisitExit();

    void GetAwardByClick();
    // Any pair the table lacks is shown by the wallet's own icon.
    VisitAwardItem GetAwardItem(const DropManager::DropItem& item) const;
    std::vector<VisitAwardItem> GetShowAward(const DropManager::DropItem& item,
                                             const std::vector<DropManager::DropItem>& otherItems) const;

    void GiveEggFlower();
    int GetEgg() const;
    int GetFlower() const;
    // False when there is none to give.
    bool UseEgg();
    bool UseFlower();
    int GetEggPrice() const { return GiftPrice; }
    int GetFlowerPrice() const { return GiftPrice; }
    void NextVisit();
    void PreVisit();

    const std::optional<FriendBaseData>& PreFriend() const { return PreFriendData; }
    const std::optional<FriendBaseData>& NextFriend() const { return NextFriendData; }

    Event<> OnVisitChange;
    const tuvo::Room* VisitRoom = nullptr;
    std::optional<Cmd::VisitUserInfo> UserInfo;
    Cmd::PetInfo VisitPetInfo;
    std::map<std::string, VisitAwardItem> AwardItems;
    DropManager::DropItem DropItem{990001, 5};
    bool IsGetAward = false;
    int curFriendIndex = 0;
    VType VisitType = VType::Normal;
    std::shared_ptr<WardrobeItem> VisitFurItem;

private:
    static std::string AwardKey(int id, int count);
    static bool UseFree(const char* key);

    std::map<int, std::shared_ptr<AddOnItem>> allEnableMap;
    std::optional<FriendBaseData> PreFriendData;
    std::optional<FriendBaseData> NextFriendData;
};

}  // namespace tuvo

/*
 * Turns the server's reply about a host into the state of one visit and answers what other code
 * asks of it. InitVisitDate has to succeed first: it fills allEnableMap, from which
 * GetWardrobeItem and GetRoomItem build the outfit and the furnishing, with defaults for the gaps.
 * GetWardrobeItem also records the fur that GetCurRole reads, so the role follows the last outfit
 * built. Eggs and flowers come from two stocks, the day's free ones in UserPrefs and the player's
 * own in UserManager, counted together and spent free ones first.
 */
#include "social/VisitController.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "decor/addons/AddOnItem.h"
#include "decor/addons/AddOnManager.h"
#include "decor/rooms/RoomEditController.h"
#include "decor/rooms/RoomItem.h"
#include "decor/rooms/RoomItemManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "economy/PurchaseManager.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/social/VisitService.h"
#include "pet/CharacterController.h"
#include "platform/Analytics.h"
#include "social/VisitRoomState.h"

namespace tuvo {
namespace {

// The host's game writes its enabled add-ons so; a reply without the list is unreadable.
struct EnabledAddOns {
    // Optional so that a missing list can be told from an empty one: an empty list is a valid host
    // whose categories all fall back to their defaults.
    std::optional<std::vector<int>> Data;

    void Describe(Fields& fields) { fields.Add("Data", Data); }
};

// The role assumed while no fur is known. VisitGiftState compares GetCurRole with the same number
// written out, so both must change together.
constexpr int BigRole = 901001;

// Null when there is no pet or it has no slot controller, so callers test the result. The pointer
// is borrowed from the pet and is not for keeping.
TuvoSlotController* PetSlots() {
    const auto& pet = Main::Instance->TuvoCharacter;
    return pet && pet->TuvoSlotController ? pet->TuvoSlotController.Get() : nullptr;
}

}  // namespace

VisitController::VisitController() = default;

void VisitController::Init() {
    // A game that ended during a visit never heard whether its last gifts arrived.
    if (Main::Instance && Main::Instance->GameNetwork) Main::Instance->GameNetwork->VisitService->ReturnUnconfirmed();
    AwardItems.clear();
    // Icons belong to exact amounts, not to ranges: 10 of 990001 shows icon_jb02, while 11 of it
    // is not in the table and GetAwardItem asks PurchaseManager for an icon.
    const std::tuple<int, int, const char*> awards[] = {
        {990001, 5, "icon_jb01"},
        {990001, 10, "icon_jb02"},
        {990001, 50, "icon_jb03"},
        {990001, 100, "icon_jb04"},
        {990001, 300, "icon_jb03"},
        {990001, 600, "icon_jb04"},
        {990001, 1500, "icon_jb05"},
        {990004, 2, "icon_zs01"},
        {990004, 5, "icon_zs02"},
        {990004, 10, "icon_zs02"},
        {990004, 15, "icon_zs03"},
        {990004, 30, "icon_zs05"},
        {990011, 1, "nengliangpin_icon_big"},
        {990011, 2, "nengliangpin_icon_big"},
        {400101, 1, "game_energyPotion"},
    };
    for (const auto& [id, count, icon] : awards) AwardItems[AwardKey(id, count)] = {id, count, icon};
}

void VisitController::ClearPrefs() {
    UserPrefs::Remove(FreeEggKey);
    UserPrefs::Remove(FreeFlowerKey);
}

// The underscore keeps pairs apart: without it, 1 with 23 and 12 with 3 would both become 123.
std::string VisitController::AwardKey(int id, int count) { return std::to_string(id) + "_" + std::to_string(count); }

// VisitType is read here but not set, so it must already hold the kind of the new visit.
bool VisitController::InitVisitDate(const Cmd::ReturnOtherInfo& info) {
    if (!info.userInfo || !info.petInfo) return false;
    // Read everything first: a reply that cannot be read leaves the player with the host they have.
    const auto enabled = Records::FromJson<EnabledAddOns>(info.userInfo->itemInfo.value_or(""));
    if (!enabled || !enabled->Data) return false;

    UserInfo = info.userInfo;
    VisitPetInfo = *info.petInfo;
    // A game left open overnight hears from the server only now and then: a visit on a new day starts with its gifts.
    GiveEggFlower();
    // Emptied first, or a category the new host leaves out would still show the previous host's
    // item.
    allEnableMap.clear();
    for (const int id : *enabled->Data) {
        // Ids that yield no add-on are skipped, and of two in one category the later wins. The
        // pointer is moved only by the assignment itself, after Category() has been read through
        // it.
        if (auto addOn = Main::Instance->AddOnManager->GetAddOn(id)) allEnableMap[addOn->Category()] = std::move(addOn);
    }

    // Only a Room visit has a gift box. IsGetAward false means it still waits to be opened, which
    // VisitEffect checks when the scene begins; the other kinds start as if it were already taken.
    if (VisitType == VType::Room) {
        IsGetAward = false;
        const auto roll = Main::Instance->DropManager->GetDrop(BoxDrop);
        // An empty roll leaves DropItem as it was, so there is still something to hand out.
        if (!roll.empty()) DropItem = roll.front();
    } else {
        IsGetAward = true;
    }

    const auto& friends = FriendControl::Instance().FriendInfo;
    const auto found = std::ranges::find(friends, UserInfo->id, &FriendBaseData::ID);
    curFriendIndex = found == friends.end() ? -1 : static_cast<int>(found - friends.begin());
    const int count = static_cast<int>(friends.size());
    // Cleared first, as a host at either end of the list, or not in it, would otherwise keep a
    // neighbour of the previous host.
    PreFriendData.reset();
    NextFriendData.reset();
    if (curFriendIndex > 0 && curFriendIndex < count) PreFriendData = friends[curFriendIndex - 1];
    // The lower bound matters for a host who is no friend: index -1 is below count - 1 and would
    // wrongly pick friends[0]. With three friends, index 0 has only a next one, index 2 only a
    // previous one.
    if (curFriendIndex >= 0 && curFriendIndex < count - 1) NextFriendData = friends[curFriendIndex + 1];
    return true;
}

// Gives every category an item: the host's enabled one if the manager finds it, else the
// category's default.
OrderedMap<WardrobeItemCategory*, std::shared_ptr<WardrobeItem>> VisitController::GetWardrobeItem() {
    Outfit outfit;
    for (WardrobeItemCategory* category : WardrobeItemCategory::AllCategories) {
        const auto enabled = allEnableMap.find(category->Id);
        std::shared_ptr<WardrobeItem> item;
        if (enabled != allEnableMap.end()) item = Main::Instance->WardrobeItemManager->FindItem(enabled->second->Id());
        outfit[category] = item ? item : category->DefaultItem;
    }
    // Kept for GetCurRole, which is why this method is not const and why callers may run it
    // without using the result.
    VisitFurItem = outfit[WardrobeItemCategory::Fur];
    return outfit;
}

// Works as GetWardrobeItem does for clothes, but records nothing.
OrderedMap<RoomItemCategory*, std::shared_ptr<RoomItem>> VisitController::GetRoomItem() const {
    Furnishing furnishing;
    for (RoomItemCategory* category : RoomItemCategory::AllCategories) {
        const auto enabled = allEnableMap.find(category->Id);
        std::shared_ptr<RoomItem> item;
        if (enabled != allEnableMap.end()) item = Main::Instance->RoomItemManager->FindItem(enabled->second->Id());
        furnishing[category] = item ? item : category->DefaultItem;
    }
    return furnishing;
}

int VisitController::GetCurRole() const {
    return VisitFurItem && VisitFurItem->AddOn ? VisitFurItem->AddOn->Id() : BigRole;
}

// Brings the pet up to the host now held; InitVisitDate must have run before.
void VisitController::ChangeVisitEvent() {
    auto& states = GameStateManager::Instance();
    if (TuvoSlotController* slots = PetSlots()) {
        if (states.CurrentState == states.VisitBedroomState) {
            // The fur in bed is the new host's too.
            GetWardrobeItem();
            slots->OnVisitBedRoomEnter();
        } else {
            slots->OnVisitRoomEnter();
        }
    } else {
        // With no pet to dress, the outfit is still built, so that the fur and thus the role are
        // the new host's.
        GetWardrobeItem();
    }
    // Raised last, so that listeners already find the new fur and role.
    OnVisitChange();
}

// Ends the visit for pet and rooms. UserInfo, the neighbours and VisitType stay, and
// VisitRoomState::GoHome still reads VisitType afterwards.
void VisitController::OnVisitExit() {
    VisitFurItem = nullptr;
    if (TuvoSlotController* slots = PetSlots()) slots->OnVisitRoomExit();
    Main::Instance->RoomEditController->OnEditExit();
}

void VisitController::GetAwardByClick() {
    // From here on VisitEffect no longer shows the box when the visited terrace begins again.
    IsGetAward = true;
    AudioManager::PlaySound(AudioEnum::GET_COIN);
    Main::Instance->PurchaseManager->GetDropItem(DropItem);
}

VisitAwardItem VisitController::GetAwardItem(const DropManager::DropItem& item) const {
    const auto found = AwardItems.find(AwardKey(item.ID, item.Num));
    if (found != AwardItems.end()) return found->second;
    return {item.ID, item.Num, PurchaseManager::GetRewardIcon(item.ID)};
}

std::vector<VisitAwardItem> VisitController::GetShowAward(const DropManager::DropItem& item,
                                                          const std::vector<DropManager::DropItem>& otherItems) const {
    std::vector<VisitAwardItem> shown;
    for (const DropManager::DropItem& other : otherItems) {
        // Tested before the filter below, so skipped entries take no place: of eight others, one
        // equal to the prize, the first six of the remaining seven are shown.
        if (shown.size() >= OtherAwardsShown) break;
        // Id and amount must both match: when 5 of 990001 was won, 10 of 990001 is still shown.
        if (other.ID == item.ID && other.Num == item.Num) continue;
        shown.push_back(GetAwardItem(other));
    }
    return shown;
}

void VisitController::GiveEggFlower() {
    UserManager& user = *Main::Instance->UserManager;
    // Only a later day refills: a clock set back to an earlier day must not hand out a second day's gifts.
    if (!ServiceTime::IsNewDaySince(user.GetGiveTime())) return;
    user.SaveGiveTime(ServiceTime::CurTime());
    // Set, not added: one free egg left from yesterday becomes three, not four. The player's own
    // stock is untouched.
    UserPrefs::SetInt(FreeEggKey, FreeGiftsADay);
    UserPrefs::SetInt(FreeFlowerKey, FreeGiftsADay);
    UserPrefs::SaveDelayed();
}

int VisitController::GetEgg() const { return UserPrefs::GetInt(FreeEggKey) + Main::Instance->UserManager->GetEgg(); }

int VisitController::GetFlower() const {
    return UserPrefs::GetInt(FreeFlowerKey) + Main::Instance->UserManager->GetFlower();
}

// Takes one from the day's free stock, or changes nothing and returns false when it is used up.
bool VisitController::UseFree(const char* key) {
    const int free = UserPrefs::GetInt(key);
    if (free < 1) return false;
    UserPrefs::SetInt(key, free - 1);
    UserPrefs::SaveDelayed();
    return true;
}

// The own stock is touched only when no free egg is left: with one free and two own, GetEgg says
// 3, the first use takes the free one and the next an own one.
bool VisitController::UseEgg() { return UseFree(FreeEggKey) || Main::Instance->UserManager->UseEgg(); }

bool VisitController::UseFlower() { return UseFree(FreeFlowerKey) || Main::Instance->UserManager->UseFlower(); }

void VisitController::NextVisit() {
    Analytics::Report(UmengEvents::ev_visitxia_1058);
    // Without a next friend the id is -1, which VisitRoomState passes on to NewVisit as it is.
    GameStateManager::Instance().FireAction(GameAction::SearchVisit, NextFriendData ? NextFriendData->ID : -1);
}

void VisitController::PreVisit() {
    Analytics::Report(UmengEvents::ev_visitshang_1057);
    GameStateManager::Instance().FireAction(GameAction::SearchVisit, PreFriendData ? PreFriendData->ID : -1);
}

}  // namespace tuvo

/*
 * Keeps the loaded scene's copy of the pasture record and hands it to the slots, which ask for it
 * by land id. Reads and writes go through one pair of methods: on the own pasture they use the
 * copy and store it after a change, while on a visit reads are made up from the friend's lands and
 * writes are dropped. The visit flag and the land list must therefore be set before a slot is
 * initialised, since the slot reads both through this class. Thefts are counted in GameMain,
 * outside this object.
 */
#include "farm/pasture/PastureController.h"

#include "core/Main.h"
#include "core/startup/GameMain.h"
#include "economy/PetOnceLockManager.h"
#include "farm/FarmRules.h"
#include "farm/pasture/PastureItem.h"
#include "framework/EventBus.h"
#include "net/ServiceTime.h"
#include "progression/guide/GuideManager.h"
#include "social/VisitController.h"

namespace tuvo {
namespace {

constexpr int StealsPerHost = 2;
// Handed to Init as the level of a visited slot that has a building, so that the visitor's own
// level plays no part.
constexpr int AnyLevel = 10000;

}  // namespace

REGISTER_BEHAVIOUR(PastureController);

void PastureController::Describe(Fields& fields) { fields.Add("PastureItemList", PastureItemList); }

void PastureController::OnCreate() {
    if (!Instance) Instance = this;
    // The tutorial's reset goes to the store before the load below, so the copy taken there
    // already has it.
    if (!GuideManager::Instance().IsFinish(GuideEnum::Pasture)) GuideSetData();
    m_pastureLocalData = LoadPastureLocalData(static_cast<int>(PastureItemList.size()));
    KeepStartsNotAfterNow();
    for (int index = 0; index < std::ssize(PastureItemList); ++index) {
        PastureItem& item = *PastureItemList[index];
        // Ids follow the position in the list: index 2 becomes building 9317103, Index 3 and land
        // 111003. The lookups below count back the same way, so the order of the list must not
        // change.
        item.DataID = DATA_ID + index;
        item.Index = index + 1;
        item.GUID = GUID + index;
    }
    // A park pass that is paid or delivered in the house finds no pasture listening.
    if (PetOnceLockManager::Instance().IsAllUnlock()) {
        // Needs the record loaded and the ids given out, because the change finds its slot by
        // GUID.
        for (const Ref<PastureItem>& item : PastureItemList) SetPastureItemData_IsUnlock(item->GUID);
    }
    FarmRules::Listen(true, EventId::Pet_Diamond_Unlock_All, {this, &PastureController::SetPastureItemData_AllUnlock});
}

// A building or a production begun after now, since the clock went back, begins now, and is stored so: otherwise each
// return to the pasture would begin it again, until the clock had caught up.
void PastureController::KeepStartsNotAfterNow() {
    bool moved = false;
    for (PastureItemData& slot : m_pastureLocalData.PastureItemDataList) {
        // Just the start that belongs to the current state is corrected; the other one is left
        // over from an earlier stage and is not read.
        if (slot.State == PastureItemState::Building) moved |= ServiceTime::KeepNotAfterNow(slot.BuildingStartTime);
        if (slot.State == PastureItemState::Production) moved |= ServiceTime::KeepNotAfterNow(slot.ProduceStartTime);
    }
    if (moved) SavePastureLocalData(m_pastureLocalData);
}

void PastureController::OnRelease() {
    FarmRules::Listen(false, EventId::Pet_Diamond_Unlock_All, {this, &PastureController::SetPastureItemData_AllUnlock});
}

Ref<PastureItem> PastureController::GetItemById(int id) const {
    // The range is checked before the subtraction is used as an index: 9317103 gives index 2, an
    // id outside the list gives null.
    return id >= DATA_ID && id < DATA_ID + std::ssize(PastureItemList) ? PastureItemList[id - DATA_ID] : nullptr;
}

Ref<PastureItem> PastureController::GetPastureItemByGUID(int guid) const {
    return guid >= GUID && guid < GUID + std::ssize(PastureItemList) ? PastureItemList[guid - GUID] : nullptr;
}

int PastureController::GetPastureItemDataID_ByGUID(int guid) const {
    return GetPastureItemByGUID(guid) ? BuildingIdOf(guid) : 0;
}

void PastureController::UpdatePastureItem(int guid, int lv) {
    if (const Ref<PastureItem> item = GetPastureItemByGUID(guid)) item->Init(lv);
}

void PastureController::DirectlyProduce(int guid, int lv) {
    if (const Ref<PastureItem> item = GetPastureItemByGUID(guid)) item->DirectlyProduce(lv);
}

void PastureController::PastureItemCompleteImmediately(int guid) {
    if (const Ref<PastureItem> item = GetPastureItemByGUID(guid)) item->CompleteImmediately();
}

PastureItemData PastureController::GetPastureItemData_ByGUID(int guid) const {
    // The own record is found by its stored GUID, not by position. An unknown id gives a default
    // record: GUID 0, locked, unbought and idle.
    if (!m_visitMode) {
        const auto slot = std::ranges::find(m_pastureLocalData.PastureItemDataList, guid, &PastureItemData::GUID);
        return slot == m_pastureLocalData.PastureItemDataList.end() ? PastureItemData() : *slot;
    }
    const Cmd::PetBuildInfo* building = VisitedBuilding(guid);
    // Land without a building stays locked and unbought, so its marker shows the lock and a tap on
    // it does nothing.
    if (!building) return {.GUID = guid, .State = PastureItemState::Building};

    PastureItemData slot{.GUID = guid, .BuildingID = BuildingIdOf(guid), .IsUnlock = true, .IsBuyBuilding = true};
    slot.ProduceStartTime = FarmRules::PlantTimeOf(*building);
    // A start of 0 means that nothing is being made and leaves the slot idle. The ripe flag is
    // tested last and so wins over a running production.
    if (slot.ProduceStartTime > 0) slot.State = PastureItemState::Production;
    if (building->IsRipe) slot.State = PastureItemState::Harvest;
    return slot;
}

void PastureController::SetPastureItemData(int guid, const std::function<void(PastureItemData&)>& change) {
    // Without this, looking at a friend's pasture would write the friend's states into the
    // player's own record.
    if (m_visitMode) return;
    const auto slot = std::ranges::find(m_pastureLocalData.PastureItemDataList, guid, &PastureItemData::GUID);
    if (slot != m_pastureLocalData.PastureItemDataList.end()) change(*slot);
    SavePastureLocalData(m_pastureLocalData);
}

void PastureController::SetPastureItemData_State(int guid, PastureItemState state) {
    SetPastureItemData(guid, [=](PastureItemData& slot) { slot.State = state; });
}

void PastureController::SetPastureItemData_IsUnlock(int guid) {
    SetPastureItemData(guid, [](PastureItemData& slot) { slot.IsUnlock = true; });
}

void PastureController::SetPastureItemData_AllUnlock() {
    if (m_visitMode) return;
    // Runs from the first land id until the scene has no slot for it.
    for (int guid = GUID; GetPastureItemByGUID(guid); ++guid) {
        // Slots already open are passed over, so the unlock effect plays just on those that open
        // now. The event follows the change because its listeners read the record again.
        if (GetPastureItemData_ByGUID(guid).IsUnlock) continue;
        SetPastureItemData_IsUnlock(guid);
        Main::Instance->EventBus->FireEvent(EventId::Pet_Diamond_Unlock_Pet, guid);
    }
}

// A land that claims a building and describes none counts as empty.
const Cmd::PetBuildInfo* PastureController::VisitedBuilding(int guid) const {
    // The result points into m_petLandInfoList and holds until the next visit replaces that list.
    const auto land = std::ranges::find(m_petLandInfoList, guid, &Cmd::PetLandInfo::id);
    return land != m_petLandInfoList.end() && land->isHasBuild && land->build ? &*land->build : nullptr;
}

void PastureController::VisiterUpdatePasture(const std::vector<Cmd::PetLandInfo>& info) {
    const std::optional<Cmd::VisitUserInfo>& host = Main::Instance->VisitController->UserInfo;
    const int hostId = host ? host->id : 0;
    // The new host's id is stored and compared with the last one in one step. Coming back to the
    // same host keeps the marks and the count, so it gives no fresh thefts; another host starts
    // again with two.
    if (std::exchange(GameMain::VisiterID, hostId) != hostId || GameMain::IsStealArrary.empty()) {
        GameMain::VisiterCount = StealsPerHost;
        GameMain::IsStealArrary.assign(PastureNum, 0);
    }
    m_petLandInfoList = info;
    m_visitMode = true;
    VisiterUpdatePasture();
}

void PastureController::VisiterUpdatePasture() {
    for (const Ref<PastureItem>& item : PastureItemList) item->Init(VisitedBuilding(item->GUID) ? AnyLevel : 0);
}

void PastureController::VisiterUpdatePasture(const std::vector<int>& guids, int lv) {
    m_visitMode = true;
    for (const int guid : guids) UpdatePastureItem(guid, lv);
}

void PastureController::UnVisiterUpdatePasture(const std::vector<int>& guids, int lv) {
    // Cleared before the slots are initialised, or they would still draw the friend's lands.
    m_visitMode = false;
    for (const int guid : guids) UpdatePastureItem(guid, lv);
}

bool PastureController::IsHarvest(int guid) const {
    // The lookup also keeps the index into the marks in range: land 111003 uses mark 2. A slot can
    // be robbed when nobody has stolen from it yet, this visitor has a theft left and has not
    // marked it.
    const Cmd::PetBuildInfo* building = GetPastureItemByGUID(guid) ? VisitedBuilding(guid) : nullptr;
    return building && building->stolenTimes == 0 && GameMain::VisiterCount >= 1 &&
           GameMain::IsStealArrary.at(guid - GUID) == 0;
}

void PastureController::CountSteal(int guid) {
    // Checks nothing itself, so IsHarvest has to be asked first. The friend's land list does not
    // change, and it is this mark that closes the slot. After the second theft the count is 0 and
    // every slot is closed.
    GameMain::IsStealArrary.at(guid - GUID) = 1;
    --GameMain::VisiterCount;
}

void PastureController::Visit() {
    if (m_visitMode) {
        return UnVisiterUpdatePasture({GUID, GUID + 1, GUID + 2, GUID + 3, GUID + 4, GUID + 5},
                                      FarmRules::PlayerLevel());
    }
    std::vector<Cmd::PetLandInfo> lands;
    for (int index = 0; index < PastureNum; ++index) {
        // Lands 111001 and 111011 get a building, the others stay empty.
        Cmd::PetLandInfo& land = lands.emplace_back(Cmd::PetLandInfo{GUID + index, index == 0 || index == 10});
        if (land.isHasBuild) land.build = {DATA_ID + index, "1490779168"};
    }
    VisiterUpdatePasture(lands);
}

}  // namespace tuvo

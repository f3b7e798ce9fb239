/*
 * Owns the player's rides and lands, loads them from the local store and takes them through
 * purchases, unlocks and visits. Changes follow one pattern: alter the objects in memory, save the
 * lists, then redraw if a park view exists. `Init` loads the data and `InitTimer` afterwards
 * resumes constructions and offers; the star timers start with the lands. A visited park is kept
 * in a list of its own, so the player's lands stay as they are underneath.
 */
#include "farm/park/ParkControl.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "data/tables/TableManager.h"
#include "farm/FarmRules.h"
#include "farm/park/ParkViewManager.h"
#include "farm/park/windows/ParkShopWindow.h"
#include "framework/EventBus.h"
#include "framework/UserPrefs.h"
#include "framework/util/CollectionUtils.h"
#include "world/roles/PetRoleManager.h"

namespace tuvo {
namespace {

using enum LandStatus;

// Where a visitor stands to play, by land.
const std::array<Vec3, 3> TargetPos = {
    {{-5.08f, 0.0274f, 61.72f}, {-8.23f, 0.0274f, 58.57f}, {-11.43f, 0.0274f, 55.37f}}};

const TableDataDict<KursaalFacilityTable>& DeviceRows() {
    return Main::Instance->TableManager->GetTable<KursaalFacilityTable>();
}

const TableDataDict<KursaaLandlTable>& LandRows() { return Main::Instance->TableManager->GetTable<KursaaLandlTable>(); }

}  // namespace

void ParkControl::Init() {
    m_isVisit = false;
    m_visitLandInfo.clear();
    // Rides come before lands: `LoadLands` looks up each land's ride among them, and a land whose
    // ride is not found loses it.
    LoadDevices();
    LoadLands();
    EventBus& bus = *Main::Instance->EventBus;
    bus.AddListener(EventId::LEVEL_CHANGE, {this, &ParkControl::UpdateLandAndParkStatus});
    bus.AddListener(EventId::Pet_Diamond_Unlock_Park, {this, &ParkControl::OnLandBought});
    bus.AddListener(EventId::Pet_Diamond_Unlock_All, {this, &ParkControl::UnlockAllLand});
}

void ParkControl::LoadDevices() {
    m_parkBaseInfo.clear();
    const std::vector<ParkData> stored = UserPrefs::GetXml(ParkKeyName, ParkLocalDataInfo()).ParkLocalData;
    // The table decides which rides exist. A row without a stored record starts from the defaults,
    // and a record without a row is gone after the save below.
    for (const KursaalFacilityTable& row : DeviceRows()) {
        const auto data = std::ranges::find(stored, row.Id, &ParkData::ParkID);
        m_parkBaseInfo.push_back(std::make_shared<ParkBase>(data == stored.end() ? ParkData{row.Id} : *data));
    }
    // Rides of equal level keep the order of the table, which decides which of them `OpenEarly`
    // finds first.
    std::ranges::stable_sort(m_parkBaseInfo, {}, [](const ParkBasePtr& device) { return device->Table.Level; });
    SaveParkData();
}

void ParkControl::LoadLands() {
    m_landBaseInfo.clear();
    const std::vector<LandData> stored = UserPrefs::GetXml(LandKeyName, LandLocalDataInfo()).LandLocalData;
    for (const KursaaLandlTable& row : LandRows()) {
        const auto found = std::ranges::find(stored, row.Id, &LandData::LandID);
        const LandData data = found == stored.end() ? LandData{row.Id} : *found;
        LandBase& land = *m_landBaseInfo.emplace_back(std::make_shared<LandBase>(data, FindDevice(data.ParkDeviceID)));
        land.UpdateUnLockStatus(FarmRules::PlayerLevel());
        // Looks like no change, but the constructor starts no timer, and this call starts the one
        // for stars. A land under construction waits for `InitTimer`.
        if (land.Status() == Land_Using) land.UpdateStatus(Land_Using);
    }
    SaveLandData();
}

void ParkControl::SaveParkData() const {
    ParkLocalDataInfo record;
    for (const ParkBasePtr& device : m_parkBaseInfo) record.ParkLocalData.push_back(device->Data());
    UserPrefs::SetXml(ParkKeyName, record);
    UserPrefs::Save();
}

// Writes the whole list each time. A call while `LoadLands` is still filling it would store only
// the lands read so far.
void ParkControl::SaveLandData() const {
    LandLocalDataInfo record;
    for (const LandBasePtr& land : m_landBaseInfo) record.LandLocalData.push_back(land->Data());
    UserPrefs::SetXml(LandKeyName, record);
    UserPrefs::Save();
}

void ParkControl::InitTimer() {
    for (const LandBasePtr& land : m_landBaseInfo) {
        const ParkBasePtr& device = land->ParkDeviceBase();
        // Without the test for an offer, a ride that has none would be ended at once, with a save
        // and a redraw for nothing. Only rides that stand on a land are looked at.
        if (device && device->HasOffer()) device->CalculateCallCharacterTime();
        if (land->Status() == Land_Building) land->CalculateBuildingTime();
    }
}

// Only the timers stop; the start times stay, so `InitTimer` can work out what is left. The star
// timers are not touched, since they follow `LandBase::UpdateStatus`.
void ParkControl::DestroyTimer() {
    for (const LandBasePtr& land : m_landBaseInfo) {
        if (land->ParkDeviceBase()) land->ParkDeviceBase()->StopCallCharacterTimer();
        if (land->Status() == Land_Building) land->StopBuidingTimer();
    }
}

ParkBasePtr ParkControl::FindDevice(int deviceId) const {
    const auto found = std::ranges::find(m_parkBaseInfo, deviceId, &ParkBase::DeviceID);
    return found == m_parkBaseInfo.end() ? nullptr : *found;
}

LandBasePtr ParkControl::FindLand(int landId) const {
    const auto found = std::ranges::find(m_landBaseInfo, landId, &LandBase::LandID);
    return found == m_landBaseInfo.end() ? nullptr : *found;
}

// Also true while no land is loaded.
bool ParkControl::AllUnLock() const { return std::ranges::count(m_landBaseInfo, Land_Lock, &LandBase::Status) == 0; }

void ParkControl::UpdateLandAndParkStatus() {
    for (const ParkBasePtr& device : m_parkBaseInfo) {
        // The test protects rides the player owns: `UpdateParkLockStatus` sets either `Buy` or
        // `Lock`, and so would put an owned ride up for sale again.
        if (device->ParksDeviceStatus() == ParkDeviceStatus::Lock) device->UpdateParkLockStatus();
    }
    for (const LandBasePtr& land : m_landBaseInfo) land->UpdateUnLockStatus(FarmRules::PlayerLevel());
    CommitUnlocks();
}

void ParkControl::OnLandBought(const Value& landId) {
    if (const LandBasePtr land = FindLand(landId.As<int>())) OpenEarly(*land);
    CommitUnlocks();
}

void ParkControl::UnlockAllLand() {
    for (const LandBasePtr& land : m_landBaseInfo) OpenEarly(*land);
    CommitUnlocks();
}

// A land brings the ride of its level with it, so that there is something to put on it.
void ParkControl::OpenEarly(LandBase& land) {
    // Without this, `UnlockAllLand` would set lands with a ride back to `Land_Plus`.
    if (land.Status() != Land_Lock) return;
    land.UpdateStatus(Land_Plus);
    // A land that needs level 12 frees the first locked ride of level 12. A second land of that
    // level frees the next one, as the first is no longer locked; if none is left, only the land
    // opens.
    const auto ride = std::ranges::find_if(m_parkBaseInfo, [&](const ParkBasePtr& device) {
        return device->ParksDeviceStatus() == ParkDeviceStatus::Lock && device->Table.Level == land.Table.Needlv;
    });
    if (ride != m_parkBaseInfo.end()) (*ride)->UpdateParkStaus(ParkDeviceStatus::Buy);
}

void ParkControl::CommitUnlocks() const {
    SaveLandData();
    SaveParkData();
    RedrawLands();
    if (ParkShopWin) ParkShopWin->UpdateDeviceView();
}

void ParkControl::BuyParkDevice(LandBase& land, const ParkBasePtr& device) {
    land.BuyParkDevice(device);
    AudioManager::PlaySound(AudioEnum::PET_HAMMER);
    CommitLand(land);
}

void ParkControl::PutParkDevice(LandBase& land, const ParkBasePtr& device) {
    land.PutParkDevice(device);
    CommitLand(land);
}

void ParkControl::UpdateLandStatus(LandBase& land, LandStatus status) {
    land.UpdateStatus(status);
    CommitLand(land);
}

// The guide has the player buy the ride of the first land. One already bought, in a guide that the game was closed in
// the middle of, is bought again there, and so is paid back.
void ParkControl::GuideInit() {
    LandBase& first = *m_landBaseInfo.front();
    // A copy and not a reference, because `RemoveParkDevice` empties the land's own pointer and
    // the refund still needs the price.
    const ParkBasePtr bought = first.ParkDeviceBase();
    if (!first.RemoveParkDevice()) return;
    CommitLand(first);
    FarmRules::Refund(static_cast<ConsumeType>(bought->Table.Costtype), bought->Table.Num);
}

void ParkControl::CommitLand(const LandBase& land) const {
    SaveLandData();
    SaveParkData();
    RedrawLand(land);
}

void ParkControl::RedrawLand(const LandBase& land) const {
    if (ParkViewMana) ParkViewMana->UpdateLandView(land);
}

void ParkControl::RedrawLands() const {
    if (ParkViewMana) ParkViewMana->UpdateLandInfoView();
}

std::vector<int> ParkControl::GetKursaaDeviceID() const {
    std::vector<int> ids;
    for (const LandBasePtr& land : m_landBaseInfo) {
        // A ride under construction is left out. A working land has a ride, so it is read without
        // a check.
        if (land->Status() == Land_Using) ids.push_back(land->ParkDeviceBase()->DeviceID());
    }
    return ids;
}

Vec3 ParkControl::GetCurCharacterPos(int deviceId) const {
    for (const LandBasePtr& land : m_landBaseInfo) {
        // Land ids count from 1: land 2 stands at index 1, x = -8.23. An id outside 1 to 3 makes
        // `at` throw. A ride that stands on no land gives the origin.
        if (land->Holds(deviceId)) return TargetPos.at(land->LandID() - 1);
    }
    return Vec3(0);
}

// Draws a role by weight for the offer after a round of play; 0 means nobody.
int ParkControl::RangeCallCharacter(int deviceId) const {
    std::vector<std::pair<int, int>> totals;  // a role, and the sum of the weights up to it
    int sum = 0;
    for (const SummonTable& role : Main::Instance->TableManager->GetTable<SummonTable>()) {
        // The last digit of the ride's id picks the column: 9317202 ends in 2 and takes index 1,
        // so an id ending in 0 would throw. The result is cut to a whole number: 30 times 50 over
        // 100 gives 15, but 1 times 50 gives 0, and such a role is never drawn.
        const int weight = role.Num * role.Subweight.at(deviceId % 10 - 1) / 100;
        if (weight > 0 && !Main::Instance->UserManager->IsCurrentRole(role.ID))
            totals.emplace_back(role.ID, sum += weight);
    }
    const int draw = Random::Range(1, std::max(1, sum));
    // With weights 20, 30 and 50 the sums are 20, 50 and 100. A draw of 20 takes the first role,
    // 21 the second, 51 the third.
    const auto drawn = std::ranges::find_if(totals, [=](const auto& entry) { return entry.second >= draw; });
    // No second draw is made when the role is already in the world: its share of the weights then
    // falls to nobody. An empty list ends here as well.
    if (drawn == totals.end() ||
        CollectionUtils::Contains(Main::Instance->PetRoleManager->GetAllRoleID(), drawn->first))
        return 0;
    return drawn->first;
}

std::vector<Cmd::PetLandInfo> ParkControl::GetParkLocalInfo() const {
    std::vector<Cmd::PetLandInfo> lands;
    for (const LandBasePtr& land : m_landBaseInfo) {
        // A land under construction is reported like an empty one, with ride 0.
        const bool works = land->Status() == Land_Using;
        lands.push_back({land->LandID(), works, Cmd::PetBuildInfo{works ? land->ParkDeviceBase()->DeviceID() : 0}});
    }
    return lands;
}

std::vector<int> ParkControl::GetParkBought() const {
    std::vector<int> ids;
    for (const ParkBasePtr& device : m_parkBaseInfo) {
        // Relies on the order of `ParkDeviceStatus`: a value added to it has to stand before or
        // after `Put` according to whether the ride is owned.
        if (device->ParksDeviceStatus() >= ParkDeviceStatus::Put) ids.push_back(device->DeviceID());
    }
    return ids;
}

// Lands and shop rows share the rides with this list, so they are changed in place; one that stands stays standing.
void ParkControl::SetParkBought(const std::vector<int>& ids, int isAllUnlock) {
    for (const ParkBasePtr& device : m_parkBaseInfo) {
        const int id = device->DeviceID();
        // A ride that stands on a land is passed over whatever the list says, even while it is
        // being built.
        if (std::ranges::any_of(m_landBaseInfo, [=](const LandBasePtr& land) { return land->Holds(id); })) continue;
        device->CallCharacterTimeEnd();
        // A ride on the list goes to the stock. One that is not loses its earlier status and
        // becomes `Buy` or `Lock` by the player's level.
        CollectionUtils::Contains(ids, id) ? device->UpdateParkStaus(ParkDeviceStatus::Put)
                                           : device->UpdateParkLockStatus();
    }
    for (const LandBasePtr& land : m_landBaseInfo) {
        // Opens the land alone, without the ride that `OpenEarly` would free; the rides were
        // settled in the loop above.
        if (isAllUnlock == 1 && land->Status() == Land_Lock) land->UpdateStatus(Land_Plus);
    }
    CommitUnlocks();
}

std::vector<int> ParkControl::GetLandOpen() const {
    std::vector<int> ids;
    for (const LandBasePtr& land : m_landBaseInfo) {
        if (land->Status() != Land_Lock) ids.push_back(land->LandID());
    }
    return ids;
}

void ParkControl::SetLandOpen(const std::vector<int>& ids) {
    for (const LandBasePtr& land : m_landBaseInfo) {
        // Lands are only ever opened here: one that is open but not on the list stays open.
        if (CollectionUtils::Contains(ids, land->LandID())) OpenEarly(*land);
    }
    CommitUnlocks();
}

void ParkControl::GetParkVisitInfo(const std::vector<Cmd::PetLandInfo>& lands) {
    m_isVisit = true;
    m_visitLandInfo.clear();
    for (const Cmd::PetLandInfo& land : lands) {
        // `LandBase` and `ParkBase` look up their table rows by id, so unknown ids are sorted out
        // first. An unknown land is skipped; an unknown ride counts as no ride.
        if (!LandRows().Contains(land.id)) continue;
        ParkBasePtr device;
        if (land.isHasBuild && land.build && DeviceRows().Contains(land.build->id)) {
            // A ride made for the visit alone: it is not in `m_parkBaseInfo`, so `SaveParkData`
            // does not write it. As `Using` it also skips the constructor's check of the player's
            // level.
            device =
                std::make_shared<ParkBase>(ParkData{.ParkID = land.build->id, .ParkStats = ParkDeviceStatus::Using});
        }
        // A land without a ride appears locked to a visitor. `UpdateStatus` is not called for
        // these lands, so no star timer starts.
        const LandData data{.LandID = land.id, .LandStatus = device ? Land_Using : Land_Lock};
        m_visitLandInfo.push_back(std::make_shared<LandBase>(data, device));
    }
}

}  // namespace tuvo

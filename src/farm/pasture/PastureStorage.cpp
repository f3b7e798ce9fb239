// The half of PastureController that needs no scene.

#include "core/Main.h"
#include "data/tables/FarmTables.h"
#include "data/tables/TableManager.h"
#include "farm/FarmRules.h"
#include "farm/pasture/PastureController.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"

namespace tuvo {
namespace {

const TableDataDict<PastureTable>& Buildings() { return Main::Instance->TableManager->GetTable<PastureTable>(); }

// Index 2 gives land 111003 with building 9317103; the remaining fields keep their defaults, so
// the slot is locked, unbought and idle.
PastureItemData NewSlot(int index) { return {PastureController::GUID + index, PastureController::DATA_ID + index}; }

// For each building of the table, 1 when a slot of it has the flag.
std::vector<int> EachBuildingWith(const PastureLocalData& data, bool PastureItemData::*flag) {
    // The flags come in the order of the table's rows, and a building without a slot gets 0.
    // SetPastureBought reads them back by position, so rows and slots must be in the same order.
    std::vector<int> marked;
    for (const PastureTable& row : Buildings()) {
        marked.push_back(std::ranges::any_of(data.PastureItemDataList, [&](const PastureItemData& slot) {
            return slot.BuildingID == row.ID && slot.*flag;
        }));
    }
    return marked;
}

}  // namespace

PastureLocalData PastureController::LoadStored() { return UserPrefs::GetXml(MailServicePrefs, PastureLocalData()); }

PastureLocalData PastureController::LoadPastureLocalData(int count) {
    // Adds what is missing and never shortens: with 6 slots stored and a count of 12, lands 111007
    // to 111012 are added. The additions are stored with the next save.
    PastureLocalData data = LoadStored();
    std::vector<PastureItemData>& slots = data.PastureItemDataList;
    while (std::ssize(slots) < count) slots.push_back(NewSlot(static_cast<int>(slots.size())));
    return data;
}

// The scene's copy is written back whole at its next change, so it must not fall behind.
void PastureController::SavePastureLocalData(const PastureLocalData& data) {
    UserPrefs::SetXml(MailServicePrefs, data);
    UserPrefs::Save();
    // Compared by address: the controller passes its own copy, which is already current. The
    // static operations pass another record, after which the scene's copy is read again from the
    // store.
    if (Instance && &data != &Instance->m_pastureLocalData)
        Instance->m_pastureLocalData = LoadPastureLocalData(PastureNum);
}

void PastureController::RemoveData() { UserPrefs::Remove(MailServicePrefs); }

void PastureController::GuideSetData() {
    // Filled up to twelve slots, so there is a first one even when nothing has been stored yet.
    PastureLocalData data = LoadPastureLocalData(PastureNum);
    PastureItemData& first = data.PastureItemDataList.front();
    // The guide has the player build the first house. One already bought, in a guide that the game was closed in the
    // middle of, is bought again there, and so is paid back.
    const bool bought = std::exchange(first.IsBuyBuilding, false);
    // A construction that went on would buy the building again behind the tutorial's back.
    first.State = PastureItemState::Normal;
    // Stored before the refund: if this runs again, the house is found unbought and is not paid
    // back twice.
    SavePastureLocalData(data);
    if (!bought) return;
    if (const PastureTable* row = Buildings().GetValue(BuildingIdOf(first.GUID))) {
        FarmRules::Refund(static_cast<ConsumeType>(row->BuildType), row->BuildPrice);
    }
}

std::vector<Cmd::PetLandInfo> PastureController::GetPetLandInfo() {
    std::vector<Cmd::PetLandInfo> lands;
    for (const PastureItemData& slot : LoadStored().PastureItemDataList) {
        // A building still under construction is reported as none.
        Cmd::PetLandInfo land{slot.GUID, slot.IsBuyBuilding && slot.State != PastureItemState::Building};
        if (land.isHasBuild) {
            // A harvest leaves the old start in the record, so an idle slot sends 0, which a
            // visitor reads as nothing being made.
            const std::int64_t started = slot.State == PastureItemState::Normal ? 0 : slot.ProduceStartTime;
            // The building id comes from the number of lands already listed: with two before it,
            // the third is 9317103. This holds because each slot adds a land, built on or not, and
            // adds it after this line.
            land.build = {DATA_ID + static_cast<int>(lands.size()), ToText(started), slot.IsSteal,
                          slot.State == PastureItemState::Harvest};
        }
        lands.push_back(land);
    }
    return lands;
}

std::vector<int> PastureController::GetPastureBought() {
    return EachBuildingWith(LoadStored(), &PastureItemData::IsBuyBuilding);
}

std::vector<int> PastureController::GetPastureUnlocked() {
    return EachBuildingWith(LoadStored(), &PastureItemData::IsUnlock);
}

void PastureController::SetPastureBought(const std::vector<int>& bought, int isAllUnlock,
                                         const std::vector<int>& unlocked) {
    // An empty list leaves the stored pasture as it is.
    if (bought.empty()) return;
    // Begins with a new record, so running constructions and productions are not carried over,
    // just the flags.
    PastureLocalData data;
    for (int index = 0; index < std::ssize(bought); ++index) {
        PastureItemData& slot = data.PastureItemDataList.emplace_back(NewSlot(index));
        slot.IsBuyBuilding = bought[index] == 1;
        // A bought building is open in any case, and places beyond the end of the unlocked list
        // count as closed. Bought 1, 0, 0 with unlocked 1, 1 opens the first two slots and leaves
        // the third locked.
        slot.IsUnlock =
            slot.IsBuyBuilding || isAllUnlock == 1 || (index < std::ssize(unlocked) && unlocked[index] == 1);
    }
    SavePastureLocalData(data);
}

bool PastureController::AllUnLock() {
    const PastureLocalData data = LoadStored();
    return std::ranges::all_of(data.PastureItemDataList, &PastureItemData::IsUnlock);
}

TimeSpan PastureController::GetRipenPlantTime() {
    std::optional<TimeSpan> shortest;
    for (const PastureItemData& slot : LoadStored().PastureItemDataList) {
        const PastureTable* row = Buildings().GetValue(BuildingIdOf(slot.GUID));
        if (!row) return TimeSpan::Min();
        // One ripe product settles the answer, whatever the slots after it hold.
        if (slot.State == PastureItemState::Harvest) return {};
        if (!slot.IsBuyBuilding || slot.State != PastureItemState::Production) continue;
        const TimeSpan remaining = ServiceTime::MatureRemain(slot.ProduceStartTime, row->ProduceTime);
        // The first production stands in for the missing minimum: 50 seconds and then 20 give 20.
        shortest = std::min(shortest.value_or(remaining), remaining);
    }
    return shortest.value_or(TimeSpan::Min());
}

int PastureController::GetProduceID_ByBuilding(int buildid) {
    const PastureTable* row = Buildings().GetValue(buildid);
    return row ? row->ProduceID : 0;
}

bool PastureController::CanSteal(const Cmd::PetBuildInfo& buildInfo) {
    const PastureTable* row = Buildings().GetValue(buildInfo.id);
    // A building that is not in the table is passed on without a production time.
    return FarmRules::IsRipeForStealing(buildInfo, row ? std::optional(row->ProduceTime) : std::nullopt);
}

bool PastureController::VisiterSteal(int guid, int bildid, std::int64_t time) {
    PastureLocalData data = LoadStored();
    for (PastureItemData& slot : data.PastureItemDataList) {
        if (slot.GUID != guid || slot.BuildingID != bildid) continue;
        // The start time tells productions apart: once the owner has fed the animals again, a
        // theft from the earlier round no longer matches. The flag allows one theft a production.
        if (slot.ProduceStartTime != time || slot.IsSteal) return false;
        slot.IsSteal = true;
        // The record changed here is a local one; saving it also renews the scene's copy, so the
        // next harvest there counts the loss.
        SavePastureLocalData(data);
        return true;
    }
    return false;
}

}  // namespace tuvo

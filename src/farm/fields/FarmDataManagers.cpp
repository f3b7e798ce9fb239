/*
 * Keeps the stored form of two farms: the player's own, saved after each change, and a visited
 * friend's, held in memory only. Both begin as one empty plot per index, so a plot's id is also
 * its position in the list. Loading replaces the whole record, so it has to come before any
 * change. The plots on show get copies, and whoever changes a plot must change the record as well.
 */
#include "farm/fields/FarmDataManagers.h"

#include "core/Main.h"
#include "core/Utils.h"
#include "data/tables/FarmTables.h"
#include "data/tables/TableManager.h"
#include "framework/Assert.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "social/VisitController.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

bool IsKnownSeed(int id) { return Main::Instance->TableManager->GetTable<FarmSeedTable>().Contains(id); }

std::optional<FarmCropData> VisitedCrop(const std::optional<Cmd::PetBuildInfo>& build) {
    // FarmCrop looks its seed up in the table when it is built, so an unknown id is turned into an
    // empty plot here.
    if (!build || !IsKnownSeed(build->id)) return std::nullopt;
    const std::optional<std::int64_t> budTime = ParseLong(build->plantTime.value_or(""));
    // Without a readable time no stage could be worked out, so the plot counts as empty.
    if (!budTime) return std::nullopt;
    return FarmCropData{build->id, *budTime, build->IsRipe, build->stolenTimes};
}

}  // namespace

FarmDataMgrBase::FarmDataMgrBase(int maxLandNum) : m_maxLandNum(maxLandNum), m_data(CreateRawData()) {}

FarmData FarmDataMgrBase::CreateRawData() const {
    FarmData data;
    for (int id = 0; id < m_maxLandNum; ++id) data.Fields.push_back({id});
    return data;
}

FarmCropData& FarmDataMgrBase::CropAt(int index) {
    std::optional<FarmCropData>& crop = m_data.Fields.at(index).Crop;
    Assert::IsTrue(crop.has_value(), "Crop in FieldIndex : {0}", index);
    return *crop;
}

// A short record, or a seed that the table has lost, would otherwise keep the player out of the outdoor world.
void FarmLocalDataManager::Load() {
    m_data = UserPrefs::GetXml(FarmDataKey, FarmData());
    // Measured before the padding, since afterwards the record is never short. Crops dropped for a
    // lost seed do not cause a save by themselves; the next change writes them out.
    const bool isWhole = std::ssize(m_data.Fields) >= m_maxLandNum;
    while (std::ssize(m_data.Fields) < m_maxLandNum) m_data.Fields.push_back({static_cast<int>(m_data.Fields.size())});
    for (FarmFieldData& field : m_data.Fields) {
        if (field.Crop && !IsKnownSeed(field.Crop->Id)) field.Crop.reset();
    }
    if (!isWhole) Save();
}

void FarmLocalDataManager::KeepWateringsNotAfterNow() {
    bool moved = false;
    for (FarmFieldData& field : m_data.Fields) {
        if (!field.Crop || field.Crop->BudTime == 0) continue;
        // The |= makes the call for each watered crop. A short-circuiting || would stop correcting
        // times after the first one that moved.
        moved |= ServiceTime::KeepNotAfterNow(field.Crop->BudTime);
    }
    if (moved) Save();
}

void FarmLocalDataManager::LoadForForce(const std::vector<int>& opened) {
    m_data = CreateRawData();
    // Only the value 1 opens a plot. The list needs an entry for each plot, since at() throws
    // otherwise; SetForceOpen checks its length first.
    for (FarmFieldData& field : m_data.Fields) field.IsForceOpen = opened.at(field.Id) == 1;
    Save();
}

void FarmLocalDataManager::Save() const {
    UserPrefs::SetXml(FarmDataKey, m_data);
    UserPrefs::SaveDelayed();
}

void FarmLocalDataManager::Expend(int index) {
    m_data.Fields.at(index).IsForceOpen = true;
    Save();
}

void FarmLocalDataManager::Plant(int index, int cropId) {
    // Replaces whatever was on the plot. The fields not named here take their defaults: unwatered,
    // not forced, never stolen from.
    m_data.Fields.at(index).Crop = FarmCropData{cropId};
    Save();
}

void FarmLocalDataManager::Bud(int index, DateTime budTime) {
    CropAt(index).BudTime = Utils::DateTime2Unix(budTime);
    Save();
}

void FarmLocalDataManager::ForceGrow(int index) {
    CropAt(index).IsForceGrow = true;
    Save();
}

void FarmLocalDataManager::Harvest(int index) {
    m_data.Fields.at(index).Crop.reset();
    Save();
}

void FarmLocalDataManager::BeStoled(int index) {
    ++CropAt(index).StolenTime;
    Save();
}

bool FarmLocalDataManager::IsTheSame(int index, int cropId, std::int64_t budTime) const {
    const std::optional<FarmCropData>& crop = m_data.Fields.at(index).Crop;
    // Seed and watering time together tell one planting from another. The same seed grown again on
    // this plot and watered later does not match a message about the earlier crop.
    return crop && crop->Id == cropId && crop->BudTime == budTime;
}

bool FarmLocalDataManager::IsStealAble(int index) const {
    const std::optional<FarmCropData>& crop = m_data.Fields.at(index).Crop;
    return crop && crop->StolenTime < 1;
}

std::vector<Cmd::PetLandInfo> FarmLocalDataManager::GetFarmLocalInfo() const {
    std::vector<Cmd::PetLandInfo> lands;
    for (const FarmFieldData& field : m_data.Fields) {
        // On the farm `isHasBuild` carries the early opening, not whether there is a crop.
        Cmd::PetLandInfo& land = lands.emplace_back(Cmd::PetLandInfo{field.Id, field.IsForceOpen});
        // An empty plot is sent without a build. The watering time travels as text, which
        // VisitedCrop parses again on a visit.
        if (const auto& crop = field.Crop)
            land.build = {crop->Id, ToText(crop->BudTime), crop->StolenTime, crop->IsForceGrow};
    }
    return lands;
}

void FarmServiceDataManager::Load(const std::vector<Cmd::PetLandInfo>& lands) {
    const int host = Main::Instance->VisitController->UserInfo.value().id;
    // Loading the same friend again keeps the count, another friend starts at 0. After two thefts
    // from friend 7, a reload of 7 still has 2, while going to 8 and back to 7 gives 0.
    if (std::exchange(mLastVisitId, host) != host) mStealCount = 0;

    m_data = CreateRawData();
    // A list of the wrong length is dropped as a whole, which leaves a farm of empty plots.
    if (std::ssize(lands) != m_maxLandNum) return;
    for (const Cmd::PetLandInfo& land : lands) {
        // The id is used as an index, so one out of range is skipped. If an id comes twice, the
        // later entry wins.
        if (land.id >= 0 && land.id < m_maxLandNum)
            m_data.Fields[land.id] = {land.id, land.isHasBuild, VisitedCrop(land.build)};
    }
}

void FarmServiceDataManager::Steal(int index) {
    if (IsFullLoad()) return;
    ++mStealCount;
    const FarmCropData& crop = CropAt(index);
    Main::Instance->PetManager->SetStealOp(Cmd::PetOpType::P_FARM, index, crop.Id, crop.BudTime);
    GameLog::Debug("Steal : {0}_{1}_{2}", index, crop.Id, crop.BudTime);
}

}  // namespace tuvo

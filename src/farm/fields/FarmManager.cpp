/*
 * Runs the farm on show, filling one set of plots from either of two records. EnterLocalMode takes
 * the player's own and starts the growth timers; EnterVisitMode takes the friend's and leaves them
 * off. Locks, ripening times and reported thefts concern the player's farm even during a visit, so
 * they are read from the local record. Init has to come first, as it loads that record and creates
 * the plots. The window comes and goes, so m_window is tested before use.
 */
#include "farm/fields/FarmManager.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "farm/FarmRules.h"
#include "farm/fields/windows/FarmWindow.h"
#include "framework/EventBus.h"
#include "net/ServiceTime.h"
#include "progression/guide/GuideManager.h"

namespace tuvo {
namespace {

constexpr int TutorialSeed = 994001;
constexpr int TutorialPlots = 3;

const FarmSeedTable* FindSeed(int id) { return Main::Instance->TableManager->GetTableData<FarmSeedTable>(id); }

}  // namespace

void FarmManager::Init() {
    mLocalDataMgr.Load();
    mLocalDataMgr.KeepWateringsNotAfterNow();
    mFarmFields.clear();
    for (int index = 0; index < MAX_FIELD_NUM; ++index) {
        // FarmField::Keep gives each crop a callback that holds the plot's address, so plots must
        // not move in memory once they carry crops. All of them are still empty here.
        mFarmFields.emplace_back(index).OnCropInFieldStageChange.Add({this, &FarmManager::OnCropInFieldStageChange});
    }
    Main::Instance->EventBus->AddListener(EventId::APP_RESUME, {this, &FarmManager::OnAppResume});
    Main::Instance->EventBus->AddListener(EventId::Pet_Diamond_Unlock_All, {this, &FarmManager::UnlockAllField});
}

void FarmManager::EnterLocalMode() {
    m_mode = FarmMode::Self;
    // The clock may have gone back since Init. This has to precede SetFields, which copies the
    // watering times into new crops.
    mLocalDataMgr.KeepWateringsNotAfterNow();
    SetFields(mLocalDataMgr, true);
    if (m_window) m_window->UpdateViews(m_mode);
    ShowHand();
}

void FarmManager::EnterVisitMode(const std::vector<Cmd::PetLandInfo>& data) {
    m_mode = FarmMode::Visit;
    mServiceDataMgr.Load(data);
    SetFields(mServiceDataMgr, false);
    if (m_window) m_window->UpdateViews(m_mode);
    if (FarmRules::IsStealVisit()) ShowHand();
}

void FarmManager::SetFields(const FarmDataMgrBase& data, bool isStartGrow) {
    // One reading of the clock for all plots, so that equal crops watered together come out at the
    // same stage.
    const DateTime now = ServiceTime::CurTime();
    for (FarmField& field : mFarmFields) field.Update(data.GetFieldDataCopy(field.Id()), now, isStartGrow);
}

void FarmManager::ShowHand() {
    // With nothing to pick, the window is passed -1 as the plot.
    if (m_window) m_window->ShowStealableHand(true, GetFirstStealableFieldId());
}

int FarmManager::FindField(const std::function<bool(const FarmField&)>& test) const {
    // The plots are stored in index order, so the first match is also the lowest index.
    const auto found = std::ranges::find_if(mFarmFields, test);
    return found == mFarmFields.end() ? -1 : found->Id();
}

int FarmManager::GetFirstLockingFieldId() const {
    return FindField([this](const FarmField& field) { return !IsOwnFieldOpen(field); });
}

// The plots show nothing before the first entry, and a friend's farm after a visit, so the own record decides.
bool FarmManager::IsOwnFieldOpen(const FarmField& field) const {
    return FarmRules::PlayerLevel() >= field.Table.Needlv || mLocalDataMgr.GetFieldDataCopy(field.Id()).IsForceOpen;
}

// Goes by the plots on show, unlike GetFirstLockingFieldId, so the answer concerns the player's
// own farm only in Self mode.
int FarmManager::GetFirstAvailabldFieldId() const {
    return FindField([](const FarmField& field) { return field.IsAvailable(FarmRules::PlayerLevel()); });
}

int FarmManager::GetFirstStealableFieldId() const {
    if (m_mode == FarmMode::Visit && mServiceDataMgr.IsFullLoad()) return -1;
    return FindField([](const FarmField& field) { return field.Crop() && field.Crop()->StealAble(); });
}

// The time until the next own crop is ripe, read from the record so that it also works during a
// visit. With 40 and 15 seconds left it gives 15, with a ripe crop 0, and TimeSpan::Min when
// nothing has been watered.
TimeSpan FarmManager::GetMatureRemain(DateTime now) const {
    std::optional<double> shortest;
    for (int index = 0; index < MAX_FIELD_NUM; ++index) {
        std::optional<FarmCropData> stored = mLocalDataMgr.GetFieldDataCopy(index).Crop;
        if (!stored || stored->BudTime == 0) continue;
        // Corrects the copy only; the stored time stays as it is.
        stored->BudTime = ServiceTime::NotAfterNow(stored->BudTime);
        // A throwaway crop does the reckoning. Its clock stays off, so no timer is started for it.
        const double remaining = FarmCrop(*stored, now, false).RemainSeconds(now);
        shortest = std::min(shortest.value_or(remaining), remaining);
    }
    return shortest ? TimeSpan::FromSeconds(*shortest) : TimeSpan::Min();
}

int FarmManager::GetFruitIdFromSeedId(int seedId) { return FindSeed(seedId) ? FindSeed(seedId)->FruitId : -1; }

std::vector<int> FarmManager::GetForceOpen() const {
    std::vector<int> opened;
    for (int index = 0; index < MAX_FIELD_NUM; ++index)
        opened.push_back(mLocalDataMgr.GetFieldDataCopy(index).IsForceOpen);
    return opened;
}

void FarmManager::SetForceOpen(const std::vector<int>& opened) {
    // A list that is too short is ignored, because LoadForForce reads an entry for each plot. A
    // list that is accepted also wipes the crops in the record.
    if (opened.size() >= MAX_FIELD_NUM) mLocalDataMgr.LoadForForce(opened);
}

bool FarmManager::CanSteal(const Cmd::PetBuildInfo& buildInfo) {
    const FarmSeedTable* seed = FindSeed(buildInfo.id);
    return FarmRules::IsRipeForStealing(buildInfo, seed ? std::optional(seed->Needtime) : std::nullopt);
}

bool FarmManager::HandleFarmMessage(int index, int cropId, std::int64_t budTime) {
    if (index < 0 || index >= MAX_FIELD_NUM) return false;
    // The message must name the planting that is there now, and a crop can be stolen from once. A
    // repeated message therefore returns false and changes nothing.
    if (!mLocalDataMgr.IsTheSame(index, cropId, budTime) || !mLocalDataMgr.IsStealAble(index)) return false;
    mLocalDataMgr.BeStoled(index);
    FarmCrop* crop = mFarmFields[index].Crop();
    // During a visit the plots belong to the friend, so only the record changes. EnterLocalMode
    // later builds the crop from it with the theft included.
    if (m_window && m_mode == FarmMode::Self && crop) {
        crop->Steal();
        m_window->Steal(index, crop->Table, FarmCrop::StealNum);
    }
    return true;
}

void FarmManager::OnAppResume() {
    if (m_mode != FarmMode::Self || !m_window) return;
    for (FarmField& field : mFarmFields) {
        // A crop may pass several boundaries at once: one that was Prime before a long pause can
        // go straight to Mature, with a single event.
        if (field.Crop()) field.Crop()->ResetStageClock(ServiceTime::CurTime());
    }
}

void FarmManager::OnCropInFieldStageChange(int index, FarmCropStage, FarmCropStage to) {
    // The crop raised this event itself, so the plot cannot be empty here.
    if (m_window) m_window->ChangeCropStage(index, mFarmFields[index].Crop()->Table.Id, to);
}

void FarmManager::SetWindow(Ref<FarmWindow> window) {
    m_window = window;
    mFocusIndex = -1;
    window->FieldClickEvent.Add({this, &FarmManager::OnLandClick});
    window->SeedClickEvent.Add({this, &FarmManager::OnSeedClick});
    window->AdsSeedClickEvent.Add({this, &FarmManager::OnSeedAdsBtnClick});
    window->OnExpendConfirmClick.Add({this, &FarmManager::OnExpendConfirmClick});
    window->OnAdsExpendConfirmClick.Add({this, &FarmManager::OnAdsExpendConfirmClick});
    window->OnExitFromSeedShop.Add({this, &FarmManager::OnExitFromSeedShop});
    window->OnAccelerateClick.Add({this, &FarmManager::OnAccelerateClick});
    window->OnAdsAccelerateClick.Add({this, &FarmManager::OnAdsAccelerateClick});

    // Until the farm guide is finished, each new window puts ripe crops on the first plots, in the
    // record too, replacing what was there.
    if (GuideManager::Instance().IsFinish(GuideEnum::Farm)) return;
    for (int index = 0; index < TutorialPlots; ++index) PlantMatureCrop(index, TutorialSeed);
    window->UpdateViews(FarmMode::Self);
}

// The subscriptions end with the view that holds them.
void FarmManager::DisAttachWindow() {
    for (FarmField& field : mFarmFields) {
        // The crops stay on their plots with their last stage. Without a timer they catch up when
        // ResetStageClock runs or the plots are filled again.
        if (field.Crop()) field.Crop()->StopGrowClock();
    }
    m_window = nullptr;
}

void FarmManager::PlantMatureCrop(int index, int seedId) {
    // An hour back makes the crop ripe if its Needtime is at most 3600 seconds. Record and crop
    // get the same time.
    const DateTime watered = ServiceTime::CurTime().AddHours(-1);
    mLocalDataMgr.Plant(index, seedId);
    mLocalDataMgr.Bud(index, watered);
    FarmCrop& crop = mFarmFields[index].Plant(seedId);
    crop.Bud(watered);
    crop.StopGrowClock();
}

}  // namespace tuvo

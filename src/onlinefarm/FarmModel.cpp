/*
 * Holds the rules of the farm: how crops ripen, fall sick and pay, what may be done to a land, and
 * what the seed bag contains. A crop's state is worked out from its sowing time and the farm's
 * clock on each call, so nothing has to tick for it to grow. Operations on a land follow one path:
 * check, hold the reward in the purse, change and save the land, then pass the flight to the view,
 * or pay it at once if there is no view. LandMode splits own lands, which are saved, from visited
 * ones, whose deeds are reported to FarmService.
 */
#include "onlinefarm/FarmModel.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/TableManager.h"
#include "economy/PurchaseManager.h"
#include "framework/GameLog.h"
#include "net/GameNetwork.h"
#include "onlinefarm/FarmGameData.h"
#include "onlinefarm/FarmService.h"
#include "onlinefarm/LandView.h"
#include "onlinefarm/SeedPanels.h"
#include "pet/MainGameLogic.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

DateTime Now() { return FarmService::Now(); }

CoinPurse& Purse() { return FarmGameData::Instance().Coins; }

const FarmSeedTable* SeedRow(int id) { return Main::Instance->TableManager->GetTableData<FarmSeedTable>(id); }

// Whole coins of a share of a gain, in single precision and in this order, as the stored balances were reckoned.
int CoinsOf(float share, int gain) {
    // The volatile store forces rounding to float before the ceiling. For a share of 0.05f and a
    // gain of 20, the exact product lies just above 1 and would be rounded up to 2; as a float it
    // is exactly 1.
    volatile float product = share * static_cast<float>(gain);
    return static_cast<int>(std::ceil(product));
}

}  // namespace

void CropEntity::Describe(Fields& fields) {
    fields.Add("CropId", CropId)
        .Add("SowTime", SowTime)
        .Add("NextTrySickTime", NextTrySickTime)
        .Add("States", States)
        .Add("StolenTimes", StolenTimes);
}

void LandEntity::Describe(Fields& fields) {
    fields.Add("LandId", LandId).Add("IsForceActive", IsForceActive).Optional("Crop", Crop);
}

void FarmGameEntity::Describe(Fields& fields) { fields.Add("SeedBag", SeedBag).Add("Lands", Lands); }

Crop::Crop(const FarmSeedTable& table, FarmMode mode) : Table(table), CropMode(mode) {}

// Follows the row without a test, so the id must exist in the table; Plant checks this beforehand.
Crop::Crop(int id, FarmMode mode) : Crop(*SeedRow(id), mode) {
    const DateTime now = Now();
    // Whole seconds only; FarmMessage later recognises the crop by the text of this time.
    SowTime = DateTime{now.Ticks - now.Ticks % TimeSpan::TicksPerSecond};
    NextTrySickTime = now.AddMinutes(TRY_SICK_DT);
    m_stealable = mode == FarmMode::Visit;
}

// Returns null for a missing sowing time or an unknown id, so callers must be ready for a land
// without a crop. The argument lastTrySickTime is stored as the time of the next draw.
std::unique_ptr<Crop> Crop::Rebuild(int id, FarmMode mode, DateTime sowtime, DateTime lastTrySickTime,
                                    const std::vector<CropBuff>& states, bool stealable, int stolenTimes) {
    const FarmSeedTable* row = SeedRow(id);
    if (sowtime == DateTime::Min()) {
        GameLog::Error("SowTime Error");
        return nullptr;
    }
    if (!row) return nullptr;
    std::unique_ptr<Crop> crop(new Crop(*row, mode));
    crop->SowTime = sowtime;
    crop->NextTrySickTime = lastTrySickTime;
    crop->m_stealable = mode == FarmMode::Visit && stealable;
    for (const CropBuff buff : states) {
        // Keeps each trouble once, even if the stored list repeats it.
        if (!crop->Has(buff)) crop->States.push_back(buff);
    }
    crop->StolenTimes = stolenTimes;
    return crop;
}

TimeSpan Crop::MatureRemain() const {
    const TimeSpan remain = HarvestTime() - Now();
    // Never negative: an overdue crop has zero remaining.
    return remain.Ticks > 0 ? remain : TimeSpan{};
}

// The last second already counts as ripe, so a crop with 0.4 seconds left can be harvested.
bool Crop::IsMature() const { return MatureRemain() < TimeSpan::FromSeconds(1); }

double Crop::GetProgress() const {
    // Guards the division; a crop that needs no time is complete. Otherwise the result may exceed
    // 1 for an overdue crop.
    if (Table.Needtime <= 0) return 1;
    return (Now() - SowTime).TotalMinutes() / Table.Needtime;
}

CropStage Crop::Stage() const {
    if (IsMature()) return CropStage::Mature;
    // For an unripe crop with a Needtime of 60 minutes, minute 30 gives 0.5 and is still Prime,
    // minute 45 gives 0.75 and is still Middle, and minute 46 is MatureSoon.
    const double progress = GetProgress();
    if (progress <= 0.5) return CropStage::Prime;
    if (progress <= 0.75) return CropStage::Middle;
    return CropStage::MatureSoon;
}

bool Crop::TrySick() {
    if (Now() < NextTrySickTime) return false;
    // Restarted from now before anything else, so a long absence leads to one draw and not one for
    // each missed period, and a crop that is already sick waits a full period again.
    ResetSickDt();
    if (IsSick()) return false;
    const int draw = Random::Range(1, 100);
    const std::optional<CropBuff> buff = draw <= 15   ? std::optional(CropBuff::Insects)
                                         : draw <= 30 ? std::optional(CropBuff::Thirsty)
                                                      : std::nullopt;
    if (buff && !Has(*buff)) States.push_back(*buff);
    FarmGameData::Instance().Save(true);
    // True says that a draw was made and saved, not that the crop fell sick: a draw above 30 adds
    // nothing.
    return true;
}

void Crop::ResetSickDt() { NextTrySickTime = Now().AddMinutes(TRY_SICK_DT); }

bool Crop::Remove(CropBuff buff) { return std::erase(States, buff) > 0; }

int Crop::HarvestGain() const {
    // A fifth of the gain is at stake, and each of up to four thefts takes a quarter of it, or 5%
    // of the whole. With a Gain of 30 and one theft, the share is 0.95, and 28.5 is rounded up to
    // 29. Each step is stored as a float, for the same reason as in CoinsOf.
    volatile float share = static_cast<float>(4 - StolenTimes) * 0.25f;
    share = share * 0.2f;
    share = share + 0.8f;
    return CoinsOf(share, Table.Gain);
}

int Crop::StealGain() const { return CoinsOf(0.05f, Table.Gain); }

Land::Land(int id, FarmMode mode, bool isForceActived, std::unique_ptr<Crop> crop)
    : Table(Main::Instance->TableManager->GetTableData<FarmLandTable>(id)),
      IsForceActive(isForceActived),
      Crops(std::move(crop)),
      LandMode(mode) {}

bool Land::IsActive() const {
    // Without a table row only the bought flag can open the land.
    return IsForceActive || (Table && Main::Instance->MainGameLogic->Level() >= Table->Needlv);
}

LandView* Land::View() const { return m_view.Get(); }

void Land::SetView(Ref<LandView> view) { m_view = view; }

bool Land::TryForceUnlock() {
    PurchaseManager& wallet = *Main::Instance->PurchaseManager;
    if (!Table || !wallet.HasEnoughCoinToSpend(Table->Num)) {
        WindowManager::OpenWindow(WindowType::GoldShop);
        return false;
    }
    // The flag is saved before the view hears of the unlock, so the view finds the land open.
    wallet.ConsumeCoin(Table->Num);
    IsForceActive = true;
    FarmGameData::Instance().Save(true);
    if (LandView* view = View()) view->OnUnlock();
    return true;
}

void Land::Plant(int cropId) {
    // The row is checked here because the Crop constructor relies on it. The seed itself is not
    // taken from the bag here.
    if (!IsActive() || !SeedRow(cropId)) return;
    Crops = std::make_unique<Crop>(cropId, FarmMode::Self);
    FarmGameData::Instance().Save(true);
    if (LandView* view = View()) {
        view->UpdateView();
        view->SetTimer();
        AudioManager::PlaySound(AudioEnum::FARM_PLANT);
    }
}

bool Land::TryHarvest() {
    // A sick crop cannot be harvested, even when ripe, until it has been watered or rid of its
    // insects.
    if (!Crops || !Crops->IsMature() || LandMode == FarmMode::Visit || Crops->IsSick()) return false;
    // Must precede RemoveCrops: the gain is read from the crop, and the coins are in the store
    // before the land is saved without it. In the other order, a game killed in between would lose
    // both.
    const int flight = Purse().Hold(Crops->HarvestGain());
    RemoveCrops();
    TakeIn(flight);
    return true;
}

void Land::TakeIn(int flight) {
    if (LandView* view = View()) {
        view->OnHarvest(flight);
    } else {
        // With no view there is no coin to fly and nobody to pay the flight later.
        Purse().Pay(flight);
    }
}

void Land::RemoveCrops() {
    Crops.reset();
    FarmGameData::Instance().Save(true);
}

bool Land::TrySteal() {
    if (!Crops) return false;
    if (LandMode == FarmMode::Visit) {
        if (!Crops->StealAble()) return false;
        // Bars a second theft of the same crop, and has to come before CheckHandTips so that the
        // hand moves on to another land.
        Crops->ForbidSteal();
        Main::Instance->GameNetwork->FarmService->AddVisitOpInfo(Cmd::FarmOpType::steal, Place());
        TakeIn(Purse().Hold(Crops->StealGain()));
        FarmGameData::Instance().CheckHandTips();
        ++Crops->StolenTimes;
        return true;
    }
    // Counts 0 to 3 pass, so an own crop can be robbed four times at most.
    if (Crops->StolenTimes > 3) return false;
    ++Crops->StolenTimes;
    FarmGameData::Instance().Save(true);
    // The first steal takes the crop in for the owner, less what the visitor took. With nobody looking, the crop
    // stays and pays the rest when it is harvested.
    if (Crops->StolenTimes == 1) {
        if (View()) {
            // The theft is already counted, so the owner is paid the reduced share.
            const int flight = Purse().Hold(Crops->HarvestGain());
            RemoveCrops();
            TakeIn(flight);
        }
    }
    return true;
}

void Land::Water() { Help(CropBuff::Thirsty); }
void Land::KillInsects() { Help(CropBuff::Insects); }

void Land::Help(CropBuff buff) {
    // Remove succeeds only if the trouble was there, so a repeated watering earns nothing and
    // reports nothing.
    if (!Crops || !Crops->Remove(buff)) return;
    const int flight = Purse().Hold(buff == CropBuff::Thirsty ? Crop::WaterGain : Crop::KillInsectGain);
    if (LandMode == FarmMode::Visit) {
        const auto op = buff == CropBuff::Thirsty ? Cmd::FarmOpType::helpWater : Cmd::FarmOpType::helpKillInsects;
        Main::Instance->GameNetwork->FarmService->AddVisitOpInfo(op, Place());
    } else {
        // Gives the cured crop a full period before the next draw.
        Crops->ResetSickDt();
        FarmGameData::Instance().Save(true);
    }
    LandView* view = View();
    if (!view) return Purse().Pay(flight);
    if (buff == CropBuff::Thirsty) {
        view->OnWater(flight);
    } else {
        view->OnKillInsects(flight);
    }
    view->SetTimer();
}

SeedBag::SeedBag(const std::vector<SeedEntity>& entities) {
    for (const SeedEntity& entity : entities) {
        if (const FarmSeedTable* row = SeedRow(entity.SeedId)) {
            // Seeds with an unknown id are logged and left out, so every entry in the bag has a
            // table row for the methods below to read.
            Seeds.emplace_back(*row, entity.Count);
        } else {
            GameLog::Error("Error Seed Id : {0}", entity.SeedId);
        }
    }
}

std::vector<SeedEntity> SeedBag::GetEntity() const {
    std::vector<SeedEntity> entities;
    for (const Seed& seed : Seeds) entities.push_back({seed.Table->Id, seed.Count});
    return entities;
}

// The pointer leads into the vector: adding a seed or the sorting in Changed can make it stale, so
// it must not be kept.
Seed* SeedBag::Get(int seedId) {
    const auto found = std::ranges::find(Seeds, seedId, [](const Seed& seed) { return seed.Table->Id; });
    return found == Seeds.end() ? nullptr : &*found;
}

void SeedBag::AddSeed(int id, int count) {
    if (Seed* seed = Get(id)) {
        seed->Count += count;
    } else if (const FarmSeedTable* row = SeedRow(id)) {
        Seeds.emplace_back(*row, count);
    }
    Changed(false);
}

bool SeedBag::CostSeed(int id, int count) {
    Seed* seed = Get(id);
    const bool enough = seed && seed->Count >= count;
    // All or nothing: asking for 3 with 2 in the bag returns false and leaves the 2. An entry that
    // reaches 0 stays in the list.
    if (enough) seed->Count -= count;
    Changed(true);
    return enough;
}

int SeedBag::SeedTypeRealCount() const {
    // Entries used up to 0 remain in Seeds, so its size would count too many kinds.
    return static_cast<int>(std::ranges::count_if(Seeds, [](const Seed& seed) { return seed.Count > 0; }));
}

void SeedBag::Changed(bool isSmooth) {
    // Sorted before saving and drawing, so a newly bought kind takes its place by id in the record
    // and in the window alike.
    std::ranges::stable_sort(Seeds, {}, [](const Seed& seed) { return seed.Table->Id; });
    FarmGameData::Instance().Save(false);
    if (m_window) m_window->UpdateViews(isSmooth);
}

}  // namespace tuvo

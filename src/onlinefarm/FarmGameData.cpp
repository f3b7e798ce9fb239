/*
 * Holds the own farm in memory and writes it to the preferences as one record. Init pays the coins
 * an earlier run left in the air and then builds the bag, the lands and the messages; from then on
 * the live objects are the truth, and Save rebuilds the whole record from them. The lands are
 * addressed by place, 0 to 15, while their table rows count from 1, and much of the index
 * arithmetic below turns one into the other. CoinPurse keeps its own store entry beside the
 * record.
 */
#include "onlinefarm/FarmGameData.h"

#include "core/Main.h"
#include "economy/OwedCoins.h"
#include "economy/PurchaseManager.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "onlinefarm/FarmGameControler.h"
#include "onlinefarm/FarmMessage.h"
#include "onlinefarm/FarmService.h"
#include "onlinefarm/LandView.h"
#include "onlinefarm/SeedPanels.h"

namespace tuvo {
namespace {

// Stored readings carry no zone, so that a local time comes back to the tick whatever the season.
DateTime Reading(DateTime time) {
    time.Kind = DateKind::Unspecified;
    return time;
}

// Follows the pointers unchecked, so Main and its network must be up before a Save with upload or
// CheckHandTips.
FarmService& Service() { return *Main::Instance->GameNetwork->FarmService; }

}  // namespace

// Numbers rise from 1 and are not used again within a run. Hold(30) and then Hold(5) return 1 and
// 2, and the store is given 35.
int CoinPurse::Hold(int coins) {
    m_flights[m_next] = coins;
    Store();
    return m_next++;
}

// The store forgets the flight before the wallet gains it: whoever writes the store on hearing of the new coins
// writes both.
void CoinPurse::Pay(int flight) {
    const auto found = m_flights.find(flight);
    // A number that is gone has been paid, so paying a flight a second time does nothing.
    if (found == m_flights.end()) return;
    // Copied out first, because erasing the entry invalidates the iterator.
    const int coins = found->second;
    m_flights.erase(found);
    Store();
    Main::Instance->PurchaseManager->BuyCoin(coins);
}

// Pay erases the entry it credits, so the loop takes the first one afresh each time instead of
// iterating over a changing map.
void CoinPurse::PayAll() {
    while (!m_flights.empty()) Pay(m_flights.begin()->first);
}

int CoinPurse::Held() const {
    int coins = 0;
    for (const auto& [flight, amount] : m_flights) coins += amount;
    return coins;
}

void CoinPurse::Store() const { OwedCoins::Keep(PrefPath, Held()); }

void CoinPurse::PayStored() { OwedCoins::PayLeft(PrefPath); }

void FarmGameData::Init() {
    if (m_isInited) return;
    // Must come before any Hold: the purse stores the sum of this run's flights only, which knows
    // nothing of what an earlier run left.
    Coins.PayStored();
    Load();
    m_isInited = true;
}

void FarmGameData::Load() {
    // The bag doubles as the sign that the record is loaded. Were LoadSeedBag to run before Init,
    // this would return at once and leave the farm without lands and messages.
    if (Bag) return;
    if (const auto stored = UserPrefs::GetXml<FarmGameEntity>(PrefPath)) {
        Entity = *stored;
    } else {
        Entity = {};
        for (int id = 0; id < LAND_COUNT; ++id) Entity.Lands.push_back({.LandId = id});
        UserPrefs::SetXml(PrefPath, Entity);
        UserPrefs::Save();
    }
    InitSeedBag(Entity.SeedBag);
    Lands.clear();
    // Every place keeps its own land: a record with gaps, repeats or strangers fills only the places it names.
    for (int place = 0; place < LAND_COUNT; ++place) {
        // Takes the first entry that names the place, so a later repeat is ignored.
        const auto entry = std::ranges::find(Entity.Lands, place, &LandEntity::LandId);
        std::unique_ptr<Crop> crop;
        const bool found = entry != Entity.Lands.end();
        if (found && entry->Crop) {
            const CropEntity& stored = *entry->Crop;
            // Rebuild gives null for a crop without a sowing time or without a table row, and the
            // land is then simply bare. Own crops are never marked as stealable.
            crop = Crop::Rebuild(stored.CropId, FarmMode::Self, stored.SowTime, stored.NextTrySickTime, stored.States,
                                 false, stored.StolenTimes);
        }
        // The table row is the place plus one: place 0 uses row 1 and place 15 uses row 16.
        Lands.push_back(
            std::make_shared<Land>(place + 1, FarmMode::Self, found && entry->IsForceActive, std::move(crop)));
    }
    Message = std::make_unique<FarmMessage>();
    Message->Load();
}

void FarmGameData::InitSeedBag(const std::vector<SeedEntity>& seeds) {
    // Fetched before the assignment below, which destroys the old bag together with its link to
    // the window.
    const Ref<SeedBagWin> window = Bag ? Bag->Window() : nullptr;
    Bag = std::make_unique<SeedBag>(seeds);
    Bag->SetWindow(window);
}

void FarmGameData::LoadSeedBag(const std::vector<SeedEntity>& seeds) {
    InitSeedBag(seeds);
    Save(false);
    if (SeedBagWin* window = Bag->Window().Get()) window->UpdateViews(false);
}

std::vector<int> FarmGameData::ForceOpenPlaces() const {
    std::vector<int> places;
    for (int place = 0; place < std::ssize(Lands); ++place) {
        if (Lands[place]->IsForceActive) places.push_back(place);
    }
    return places;
}

void FarmGameData::ForceOpen(const std::vector<int>& places) {
    for (const int place : places) {
        // Places outside the list are skipped. The flag is only set here, never cleared, and no
        // coins are charged.
        if (place >= 0 && place < std::ssize(Lands)) Lands[place]->IsForceActive = true;
    }
    Save(false);
    if (FarmGameControler* window = Window()) window->UpdateViews();
}

void FarmGameData::KeepSowingsNotAfterNow() {
    const DateTime now = FarmService::Now();
    // Cut to the whole second, as a freshly sown crop's time is.
    const DateTime second{now.Ticks - now.Ticks % TimeSpan::TicksPerSecond};
    bool moved = false;
    for (const std::shared_ptr<Land>& land : Lands) {
        Crop* crop = land->Crops.get();
        // Skips a crop whose two times are both plausible. For the rest, std::min leaves whichever
        // time was fine as it is, so a good sowing time survives when only the trouble time lies
        // too far ahead.
        if (!crop || (crop->SowTime <= now && crop->NextTrySickTime <= now.AddMinutes(Crop::TRY_SICK_DT))) continue;
        crop->SowTime = std::min(crop->SowTime, second);
        crop->NextTrySickTime = std::min(crop->NextTrySickTime, now.AddMinutes(Crop::TRY_SICK_DT));
        moved = true;
        if (LandView* view = land->View()) {
            view->UpdateView();
            view->SetTimer();
        }
    }
    if (moved) Save(true);
}

void FarmGameData::Save(bool isUpload) {
    // Before loading is complete there is nothing true to write, and going on would replace the
    // stored farm with an empty one.
    if (!Bag || Lands.empty()) return;
    Entity.SeedBag = Bag->GetEntity();
    Entity.Lands.clear();
    for (int place = 0; place < std::ssize(Lands); ++place) {
        const Land& land = *Lands[place];
        LandEntity& entry = Entity.Lands.emplace_back(LandEntity{place, land.IsForceActive});
        if (const Crop* crop = land.Crops.get()) {
            entry.Crop = CropEntity{crop->Table.Id, Reading(crop->SowTime), Reading(crop->NextTrySickTime),
                                    crop->States, crop->StolenTimes};
        }
    }
    UserPrefs::SetXml(PrefPath, Entity);
    UserPrefs::Save();
    if (isUpload) Service().WantUploadFarmData();
}

void FarmGameData::ClearPrefs() {
    UserPrefs::Remove(PrefPath);
    UserPrefs::Remove(CoinPurse::PrefPath);
}

Land* FarmGameData::GetLockingLand() const {
    // The list is in order of place, so this is the lowest land still closed; null when all are
    // open.
    const auto found = std::ranges::find_if(Lands, [](const auto& land) { return !land->IsActive(); });
    return found == Lands.end() ? nullptr : found->get();
}

bool FarmGameData::IsPreLandOpen(const Land& land) const {
    if (!land.Table || land.Table->Id == 1) return true;
    // Row n lies at place n - 1, so the land before it is at n - 2: for row 5 this is place 3,
    // which holds row 4.
    const int below = land.Table->Id - 2;
    return below < std::ssize(Lands) && Lands[below]->IsActive();
}

void FarmGameData::TryForceOpen(Land& land) {
    if (!land.Table || land.Table->Id == 1 || !IsPreLandOpen(land)) return;
    // The pet may have reached the land's level while the offer stood: an open land costs nothing.
    if (land.IsActive()) {
        if (FarmGameControler* window = Window()) window->HideUnlockWin();
        return;
    }
    if (!land.TryForceUnlock()) {
        GameLog::Debug("No Enough Money to Unlock Land");
        return;
    }
    if (FarmGameControler* window = Window()) {
        window->HideUnlockWin();
        window->ShowUnlockTips();
    }
    // The row number is also the place of the following land: after row 5 opens, Lands[5] holds
    // row 6, whose view has to show that it can now be bought. Row 16 has no successor, and its
    // number would index past the end.
    if (land.Table->Id <= 15) {
        if (LandView* next = Lands[land.Table->Id]->View()) next->UpdateView();
    }
}

void FarmGameData::CheckHandTips() const {
    FarmService& service = Service();
    if (!service.VisitLands) return;
    bool pointed = false;
    for (const auto& land : *service.VisitLands) {
        if (!land->Crops) continue;
        LandView* view = land->View();
        // Only the first ripe, stealable crop gets true; the other crops get false, which takes
        // the hand off a land that has just been robbed.
        const bool worth = !pointed && land->Crops->IsMature() && land->Crops->StealAble();
        pointed = pointed || worth;
        if (view) view->ShowHandTips(worth);
    }
}

bool FarmGameData::IsOwn(const Land& land) const {
    // Compared by address, because a visited farm's lands can carry the same table ids.
    return std::ranges::any_of(Lands, [&](const auto& own) { return own.get() == &land; });
}

}  // namespace tuvo

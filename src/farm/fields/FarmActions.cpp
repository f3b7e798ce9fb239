// What the player's taps do on the farm: the second half of FarmManager.

#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "data/tables/TableManager.h"
#include "engine/widgets/Localization.h"
#include "farm/FarmRules.h"
#include "farm/barn/BarnManager.h"
#include "farm/fields/FarmManager.h"
#include "farm/fields/windows/FarmWindow.h"
#include "framework/EventBus.h"
#include "framework/GameLog.h"
#include "net/ServiceTime.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"
#include "progression/guide/GuideManager.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

using AdsType = AdsManager::AndroidAdsType;

// The click is reported at once, the reward and its event wait for the ad's callback. The inner
// lambda copies the string views, not their text, so the event names must outlive the ad.
void RewardAfterAd(AdsType type, std::string_view clickEvent, std::string_view rewardEvent, Callback reward) {
    Analytics::Report(clickEvent);
    Main::Instance->AdsManager->ShowAndroidNewAds(type, [=](const Value&) {
        Analytics::Report(rewardEvent);
        reward();
    });
}

const FarmSeedTable& SeedRow(int id) { return Main::Instance->TableManager->GetRow<FarmSeedTable>(id); }

}  // namespace

void FarmManager::OnLandClick(int index) {
    const FarmField& field = mFarmFields.at(index);
    // Locks count on the player's own farm only. A tap on a friend's empty plot matches none of
    // the branches and does nothing, and while a guide runs a locked plot ignores taps.
    if (m_mode == FarmMode::Self && !field.IsActive(FarmRules::PlayerLevel())) {
        if (!GuideManager::Instance().IsGuiding()) HandleLockingField();
    } else if (field.Crop()) {
        UnFocusField();
        HandleFieldWithCrop(index, *field.Crop());
    } else if (m_mode == FarmMode::Self) {
        FocusField(index);
    }
}

void FarmManager::FocusField(int index) {
    mFocusIndex = index;
    if (m_window) m_window->Select(index);
}

void FarmManager::UnFocusField() {
    mFocusIndex = -1;
    if (m_window) m_window->UnFocus();
}

void FarmManager::OnBuyClick() { Main::Instance->EventBus->FireEvent(EventId::PET_COMMON_CONSUME_WINDOW_CLOSE); }

// Plots open strictly in order, whichever locked one was tapped.
void FarmManager::HandleLockingField() {
    UnFocusField();
    const int index = GetFirstLockingFieldId();
    if (!m_window || index < 0) return;
    // Remembers which plot's price is on show, so that OnExpendConfirmClick can tell whether that
    // plot is still the first locked one.
    mOfferedIndex = index;
    m_window->CameraMoveTo(index);
    m_window->ShowExpendConfirmWindow(mFarmFields[index].Table);
}

void FarmManager::OnExpendConfirmClick() {
    const int index = GetFirstLockingFieldId();
    // A level-up while the offer stood opened its plot: the next one has a price of its own, never shown.
    if (index != mOfferedIndex) {
        if (m_window) m_window->CloseExpendConfirmWindow();
        return;
    }
    if (index >= 0) {
        const auto type = static_cast<ConsumeType>(mFarmFields[index].Table.Costtype);
        const int price = mFarmFields[index].ForceActiveCostCoin();
        // A refused payment returns before OpenFirstLockedField, so this method neither opens the
        // plot nor closes the offer.
        if (!FarmRules::Pay(type, price)) return;
        Main::Instance->SDKManager->UmengBuy(FarmRules::PlotItem, 1, price);
    }
    OpenFirstLockedField();
}

void FarmManager::OnAdsExpendConfirmClick() {
    RewardAfterAd(AdsType::JieSuoTuDi, UmengEvents::ev_jiesuotudi_click, UmengEvents::ev_jiesuotudi_get, [this] {
        GameLog::Info("解锁土地广告 回调.");
        OpenFirstLockedField();
    });
}

// A level-up may have opened the last plot while the offer stood.
void FarmManager::OpenFirstLockedField() {
    if (m_window) m_window->CloseExpendConfirmWindow();
    // The plot is looked up again here because time passes while an ad runs. No price is involved
    // on that path, so whichever plot is first locked by now may be opened.
    if (const int index = GetFirstLockingFieldId(); index >= 0) OpenField(index);
}

// One ring for all the plots it opens.
void FarmManager::UnlockAllField() {
    bool rung = false;
    for (const FarmField& field : mFarmFields) {
        // std::exchange hands back the old flag, so the first plot opened gets ring = true and
        // later ones false. If plots 4 and 5 are locked, 4 rings and 5 is silent.
        if (!IsOwnFieldOpen(field)) OpenField(field.Id(), !std::exchange(rung, true));
    }
}

void FarmManager::OpenField(int index, bool ring) {
    // The record is the player's own in either mode. On a visit mFarmFields holds the friend's
    // plots, so they and the window are left alone, and the opening shows once EnterLocalMode
    // copies the record.
    mLocalDataMgr.Expend(index);
    if (m_mode != FarmMode::Self) return;
    mFarmFields[index].Expend();
    if (m_window) m_window->Expend(index, ring);
}

void FarmManager::OnSeedClick(int seedId) {
    const FarmSeedTable& seed = SeedRow(seedId);
    // The shop still takes taps while it slides out after the last planting.
    if (mFocusIndex < 0 || mFarmFields[mFocusIndex].Crop()) return;
    // Payment comes before any change: if it is refused, the plot stays empty and keeps the focus
    // for another choice.
    if (!FarmRules::Pay(ConsumeType::Coin, seed.Price)) return;
    // The flag is set by the first paid planting, so further plantings skip this sound for as long
    // as it stays set.
    if (!std::exchange(mPlaySeedSound, true)) {
        const bool isBig = Main::Instance->UserManager->GetUserRole() == UserManager::Role::Big;
        AudioManager::PlaySound(isBig ? AudioEnum::ONE_SEED_SUMMON : AudioEnum::TWO_SEED_SUMMON);
    }
    AudioManager::PlaySound(AudioEnum::PET_COST_COIN);
    Main::Instance->SDKManager->UmengUse(ToText(seedId), 1, seed.Price);
    Plant(mFocusIndex, seed);

    // Plant has just filled the focused plot, so the search finds the lowest open plot that is
    // still empty. Moving the focus there lets the next tap on a seed plant again without choosing
    // a plot.
    if (const int next = GetFirstAvailabldFieldId(); next >= 0) {
        FocusField(next);
    } else if (m_window) {
        m_window->CloseSeedShop();
    }
}

void FarmManager::OnSeedAdsBtnClick(int seedId) {
    GameLog::Info("OnSeedAdsBtnClick..");
    RewardAfterAd(AdsType::JieSuoZhongZi, UmengEvents::ev_jiesuozhongzi_click, UmengEvents::ev_jiesuozhongzi_get,
                  [this, seedId] { SeedAdsSucCallback(seedId); });
}

void FarmManager::SeedAdsSucCallback(int seedId) {
    GameLog::Info("SeedAdsSucCallback");
    // One ad sows every open empty plot. The loop ends because each Plant makes its plot
    // unavailable to the next search.
    for (int index; (index = GetFirstAvailabldFieldId()) >= 0;) {
        FocusField(index);
        Plant(index, SeedRow(seedId));
    }
    if (m_window) m_window->CloseSeedShop();
}

// Plot, record and window must all learn of the new crop. It starts unwatered, and no growth timer
// runs until Water calls Bud.
void FarmManager::Plant(int index, const FarmSeedTable& seed) {
    mFarmFields[index].Plant(seed.Id);
    mLocalDataMgr.Plant(index, seed.Id);
    if (m_window) m_window->Plant(index, seed);
}

void FarmManager::HandleFieldWithCrop(int index, FarmCrop& crop) {
    if (m_mode == FarmMode::Visit) {
        // The dog is asked second, so it has no say on a visit that is not for stealing.
        if (FarmRules::IsStealVisit() && !FarmRules::DogCatchesThief()) TrySteal(index, crop);
    } else if (crop.IsRipe()) {
        Harvest(index, crop);
    } else if (m_window && crop.IsGrowing()) {
        m_window->ShowDetail(index, crop);
    } else if (m_window && m_window->IsWaterIconActive(index)) {
        Water(index, crop);
    }
}

// The caller has already tested m_window, which is used here without a check.
void FarmManager::Water(int index, FarmCrop& crop) {
    // One reading of the clock serves both the record and the crop, so that the stage worked out
    // after a reload follows from the same watering time.
    const DateTime now = ServiceTime::CurTime();
    mLocalDataMgr.Bud(index, now);
    crop.Bud(now);
    m_window->Bud(index);
}

void FarmManager::Harvest(int index, const FarmCrop& crop) {
    // The plot's Harvest destroys the crop, so what is needed afterwards is fetched first. The
    // seed reference points to the table row, which does not go away with the crop.
    const FarmSeedTable& seed = crop.Table;
    const int gain = crop.GainNum();
    const bool checkFull = GuideManager::Instance().IsFinish(GuideEnum::Farm);
    // When the barn refuses the goods, the crop stays on its plot and no experience is given.
    if (!Main::Instance->BarnManager->AddItems(crop.GainId(), gain, checkFull)) return;

    Main::Instance->MainGameLogic->ApplyXpChange(seed.Exp, true);
    mFarmFields[index].Harvest();
    mLocalDataMgr.Harvest(index);
    if (m_window) m_window->Harvest(index, seed, gain);
    ShowHand();
}

void FarmManager::TrySteal(int index, FarmCrop& crop) {
    if (!crop.IsRipe()) return;
    if (!crop.StealAble() || mServiceDataMgr.IsFullLoad()) {
        // Two refusals share this branch. A crop that was already stolen from gets the second
        // text; a crop still whole can only have failed on the limit for this friend.
        const char* key = crop.StealAble() ? "FARMTIPS_NO_MORE_STEAL" : "FARMTIPS_BESTLOED_BY_OTHER";
        if (m_window) m_window->ShowTips(Localization::Get(key));
        return;
    }
    if (!FarmRules::HasEnergyToSteal()) return;
    // This is the last step that can refuse. The changes below are not undone, so further checks
    // belong above it.
    if (!Main::Instance->BarnManager->AddItems(crop.GainId(), FarmCrop::StealNum, true)) return;

    Main::Instance->MainGameLogic->ChangeSleepBySteal();
    mServiceDataMgr.Steal(index);
    crop.Steal();
    if (m_window) m_window->Steal(index, crop.Table, FarmCrop::StealNum);
    // Comes after the theft is counted: once the limit is reached, the search returns -1 and the
    // hand has no plot to point at.
    ShowHand();
}

void FarmManager::OnAccelerateClick(int index) {
    const FarmCrop* crop = mFarmFields.at(index).Crop();
    // The crop may have ripened or gone since the detail was opened; then nothing is charged.
    if (!crop || !crop->IsGrowing()) return;
    const int seconds = static_cast<int>(crop->RemainSeconds(ServiceTime::CurTime()));
    const int price = Main::Instance->PetManager->GetDiamondSpeedUp(seconds);
    if (!FarmRules::Pay(ConsumeType::Diamond, price)) return;
    Main::Instance->SDKManager->UmengBuy(FarmRules::SpeedUpItem, 1, price);
    Ripen(index);
}

void FarmManager::OnAdsAccelerateClick() {
    RewardAfterAd(AdsType::LiKeChengShu, UmengEvents::ev_likechengshu_click, UmengEvents::ev_likechengshu_get,
                  {this, &FarmManager::OnAdsAccelerateSucback});
}

void FarmManager::OnAdsAccelerateSucback() {
    for (const FarmField& field : mFarmFields) {
        // Unwatered crops must be left out. FarmCrop::ForceGrow ignores them, but the record would
        // still be marked as forced, and they would ripen at once when watered and reloaded.
        if (field.Crop() && field.Crop()->IsGrowing()) Ripen(field.Id());
    }
}

// The plot must have a growing crop; both callers check this. ForceGrow raises no stage event, so
// the window is told directly.
void FarmManager::Ripen(int index) {
    FarmCrop& crop = *mFarmFields[index].Crop();
    crop.ForceGrow();
    mLocalDataMgr.ForceGrow(index);
    if (m_window) m_window->SpeedUp(index, crop.Table);
}

}  // namespace tuvo

/*
 * Keeps the moon stone count, the daily reward and the advertisement limit in UserPrefs, and turns
 * rolls into prizes. A paid draw enters through UseMoonStone, which draws first and takes the
 * stones afterwards; free draws go straight to GetOneBox or GetTenBox. Prizes gather in
 * ListReward, which the next draw or daily reward replaces. Windows learn of changes through the
 * EventBus and read the new state from here.
 */
#include "economy/lottery/KateBoxManager.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "economy/ItemId.h"
#include "framework/EventBus.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"

namespace tuvo {
namespace {

constexpr const char* MoonStoneNumKey = "KateBoxManager.MoonNum";
constexpr const char* DayRewardKey = "KateBoxManager.DayReward";
constexpr const char* AdsRewardDayKey = "KateBoxManager.AdsRewardDayKey";
constexpr const char* AdsRewardTimeKey = "KateBoxManager.AdsRewardTimeKey";
constexpr const char* AdsRewardCoolKey = "KateBoxManager.AdsRewardCoolKey";

bool IsToday(const char* key) { return !ServiceTime::IsNewDaySince(ServiceTime::DayStampNotAfterNow(key)); }

// Gives way to the substitute both when there is no such outfit and when the player owns it
// already.
Cmd::ExchangeItem OutfitOr(const AddOnPtr& outfit, const Cmd::ExchangeItem& instead) {
    return outfit && !outfit->IsBought() ? Cmd::ExchangeItem{outfit->Id(), 1} : instead;
}

// Picks among owned costumes too, so the more of them the player has, the more often OutfitOr
// falls back on its substitute.
AddOnPtr AnyCostume() {
    const auto costumes = Main::Instance->AddOnManager->GetAddOnForCategoryId(WardrobeItemCategory::Costume->Id);
    return costumes.empty() ? nullptr : Random::Pick(costumes);
}

int AnyBarnItem() {
    const auto& goods = Main::Instance->TableManager->GetTable<BarnItemsTable>();
    // Range leaves out its upper end, so Count() itself is never used as an index.
    return goods.begin()[Random::Range(0, goods.Count())].ID;
}

}  // namespace

KateBoxManager::KateBoxManager() { InitAdsTime(); }

int KateBoxManager::MoonStoneNum() const { return UserPrefs::GetInt(MoonStoneNumKey); }

void KateBoxManager::SetMoonStoneNum(int num) {
    UserPrefs::SetInt(MoonStoneNumKey, num);
    UserPrefs::SaveDelayed();
    Main::Instance->EventBus->FireEvent(EventId::MOON_STONR_NUM_CHANGE);
}

bool KateBoxManager::UseMoonStone(int num) {
    // The number is a price, not a count of draws: 8 stones buy ten draws, 1 buys one, and 3 are
    // refused even if the player has them.
    if (MoonStoneNum() < num || (num != OneDrawStones && num != TenDrawStones)) return false;
    // The draw fires KATE_OPEN_BOX before the stones are taken; the event from SetMoonStoneNum
    // then brings the displayed count up to date.
    num == TenDrawStones ? GetTenBox() : GetOneBox();
    SetMoonStoneNum(MoonStoneNum() - num);
    return true;
}

// Each prize is granted before the next roll, so that no outfit is won twice.
void KateBoxManager::Draw(int times) {
    ListReward.clear();
    for (int i = 0; i < times; ++i) Rewards::Grant({ListReward.emplace_back(GetRandomId())});
    // True asks KateBoxWindow for the opening animation. The window reads ListReward afterwards,
    // so the list must be complete by now.
    Main::Instance->EventBus->FireEvent(EventId::KATE_OPEN_BOX, true);
}

Cmd::ExchangeItem KateBoxManager::GetRandomId() { return PrizeFor(Random::Range(0, 10000)); }

// The chances are 2% for the rare outfit, 5% for a costume, 20% for a potion, 35% for barn goods
// and 38% for coins. A roll of 650, for example, gives a costume, or 100 diamonds if the one
// picked is owned.
Cmd::ExchangeItem KateBoxManager::PrizeFor(int roll) {
    const Cmd::ExchangeItem coins{ItemId::Coin, 300};
    if (roll < 200) return OutfitOr(Main::Instance->AddOnManager->GetAddOn(NaiNiuId), coins);
    if (roll < 700) return OutfitOr(AnyCostume(), {ItemId::Diamond, 100});
    if (roll < 2700) return {Random::Range(ItemId::EnergyPotion, ItemId::HealingPotion + 1), 1};
    if (roll < 6200) return {AnyBarnItem(), 10};
    return coins;
}

bool KateBoxManager::IsGetDayReward() const {
    if (m_currentIsGet) ServiceTime::KeepDayStampNotAfterNow(*m_currentIsGet);
    // Either stamp is enough. The stored one also covers a reward taken before a restart, when
    // m_currentIsGet is still empty.
    return (m_currentIsGet && !ServiceTime::IsNewDaySince(*m_currentIsGet)) || IsToday(DayRewardKey);
}

void KateBoxManager::GetDayReward() {
    // Nothing here checks for an earlier reward, so callers ask IsGetDayReward first. The stamp
    // comes before the events, so that listeners already see the reward as taken.
    m_currentIsGet = ServiceTime::CurTime();
    UserPrefs::SetDateTimeDirect(DayRewardKey, *m_currentIsGet);
    ListReward = {{ItemId::Coin, 300}, {ItemId::Diamond, 10}, {MoonStoneID, 1}};
    // The wallet does not know moon stones.
    Rewards::Grant(ListReward);
    BuyMoonStone(1);
    Main::Instance->EventBus->FireEvent(EventId::KATE_DAY_REWARD_GET);
}

void KateBoxManager::InitAdsTime() {
    if (IsToday(AdsRewardDayKey)) return;
    UserPrefs::SetDateTimeDirect(AdsRewardDayKey, ServiceTime::CurTime());
    SetAdsTime(0);
}

void KateBoxManager::SetAdsTime(int times) {
    UserPrefs::SetInt(AdsRewardTimeKey, times);
    UserPrefs::SaveDelayed();
}

std::int64_t KateBoxManager::GetAdsCoolTime() const {
    // Without a stored time the rest counts as ending now, so AdsCoolDone is true before the first
    // advertisement.
    return UserPrefs::GetLong(AdsRewardCoolKey, ServiceTime::CurUnixTime());
}

void KateBoxManager::SaveAdsCoolTime(std::int64_t unixTime) {
    // Takes the moment at which the rest ends, and counts one more advertisement for the day.
    UserPrefs::SetLong(AdsRewardCoolKey, unixTime);
    SetAdsTime(UserPrefs::GetInt(AdsRewardTimeKey) + 1);
}

bool KateBoxManager::AdsCoolDone() const { return GetAdsCoolTime() <= ServiceTime::CurUnixTime(); }

bool KateBoxManager::AdsReady() const {
    const bool ready = UserPrefs::GetInt(AdsRewardTimeKey) <= 10 &&
                       Main::Instance->AdsManager->IosAdsReady("Treasurechest") && AdsCoolDone();
    // Each call that finds an advertisement ready also reports it as shown, so this is more than a
    // plain query.
    if (ready) Analytics::Report(UmengEvents::ev_baibaoxiang_show);
    return ready;
}

}  // namespace tuvo

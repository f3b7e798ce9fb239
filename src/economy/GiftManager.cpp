/*
 * Keeps what the player has bought and claimed, and decides which package to offer when. One-time
 * packages are ids kept as text in GiftBoughts, a timed pass is only a stored end date compared
 * with the service time, and a daily claim is the date it was last made. The automatic offers go
 * through ShowGiftWindow, which leaves a rest between two windows unless forced. Init must run
 * first, as it loads the bought list and the platform's gift switch that the offers depend on.
 */
#include "economy/GiftManager.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "decor/addons/AddOnManager.h"
#include "economy/GiftContents.h"
#include "economy/ItemId.h"
#include "economy/Payments.h"
#include "economy/PurchaseManager.h"
#include "economy/SDKProduct.h"
#include "economy/shop/ShopTab.h"
#include "framework/EventBus.h"
#include "framework/UserPrefs.h"
#include "framework/util/CollectionUtils.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/VantrelFMService.h"
#include "platform/SDKManager.h"
#include "platform/promotions/RadioAdsManager.h"
#include "ui/WindowManager.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {
namespace {

// Stored games rely on these spellings.
constexpr const char* GiftBuyKey = "GiftManager.GiftBuy";
constexpr const char* DayRewardKey = "GiftManager.DayReward";
constexpr const char* OnceAllRoleKey = "GiftManager.OnceAllRoleKey";
// Indexed by the number of a Week, here and in WeekGetKey, so the order must follow that enum.
constexpr const char* WeekKey[] = {"GiftManager.WeedDiamond", "GiftManager.WeekGold"};
constexpr const char* WeekGetKey[] = {"GiftManager.WeedDiamondGet", "GiftManager.WeekGoldGet"};
constexpr const char* MonthGetKey = "GiftManger.MonthGetKey";
constexpr const char* MonthJidiBuyKey = "GiftManger.MonthJidiBuyKey";
constexpr const char* MonthJidiGetKey = "GiftManger.MonthJidiGetKey";
constexpr const char* PetJidiBuyKey = "GiftManger.PetJidiBuyKey";
constexpr const char* PetJidiGetKey = "GiftManger.PetJidiGetKey";
// The ends of the passes that run for a time, then the last claims of those that pay daily.
constexpr const char* PaidDateKeys[] = {WeekKey[0],    WeekKey[1],    MonthJidiBuyKey, PetJidiBuyKey,   OnceAllRoleKey,
                                        WeekGetKey[0], WeekGetKey[1], MonthGetKey,     MonthJidiGetKey, PetJidiGetKey};

constexpr double GiftWindowRestSeconds = 10;
constexpr double SubscriptionDays = 30;

bool IsRunning(const char* endKey) { return ServiceTime::CurTime() < UserPrefs::GetDateTime(endKey); }

// The end is counted from now, whatever was stored before: a week started with three days left
// ends in seven days.
void RunFor(const char* endKey, TimeSpan span) {
    UserPrefs::SetDateTimeDirect(endKey, ServiceTime::CurTime() + span);
    UserPrefs::SaveDelayed();
}

void GrantAndShow(const RewardList& items) {
    Rewards::Grant(items);
    Rewards::Show(items);
}

}  // namespace

void GiftManager::Init() {
    // The platform keeps its first answer.
    Main::Instance->SDKManager->IsShowYiDongMonth();
    AutoGift = {SDKProduct::GiftShuai, SDKProduct::GiftGunGun, SDKProduct::GiftGrow};
    // This comes before the filter below, since IsBought looks in the list loaded here. It also
    // asks the AddOnManager about outfits, which must exist by now.
    LoadGiftBuy();
    std::erase_if(AutoGift, [this](int id) { return IsBought(id); });
    ReadGiftSwitch();
    Payments::PlaceDogIfDue();
    Main::Instance->EventBus->AddListener(EventId::ADDONS_CHANGE, {this, &GiftManager::TakeOwnedPacksOffSale});
}

void GiftManager::LoadGiftBuy() {
    GiftBoughts = UserPrefs::GetCollectionAsList(GiftBuyKey);
    RecordPacksOwnedAlready();
}

// Whoever owns all of a package's outfits has nothing to gain from it.
bool GiftManager::RecordPacksOwnedAlready() {
    const auto isOwned = [this](const Cmd::ExchangeItem& outfit) { return IsBoughtAddon(outfit.id); };
    bool recorded = false;
    for (int id : {SDKProduct::GiftGunGun, SDKProduct::GiftShuai}) {
        // Skipping what is recorded already keeps ids from being stored twice, and makes the
        // result true only for something new. Two of three outfits are not enough. Recording
        // grants nothing, as the player has the outfits.
        if (IsBought(id) || !std::ranges::all_of(GiftContents(id), isOwned)) continue;
        RecordBought(id);
        std::erase(AutoGift, id);
        recorded = true;
    }
    return recorded;
}

// The last outfit of a package, bought on its own or won, takes the package off sale at once.
void GiftManager::TakeOwnedPacksOffSale() {
    if (RecordPacksOwnedAlready()) Main::Instance->EventBus->FireEvent(EventId::WARDROBE_GIFT_CHANGE);
}

void GiftManager::ClearPrefs() {
    for (const char* key : {GiftBuyKey, WeekKey[0], WeekKey[1], WeekGetKey[0], WeekGetKey[1]}) UserPrefs::Remove(key);
    GiftBoughts.clear();
}

void GiftManager::BuyGift(int id) {
    switch (id) {
        // These are passed on without being entered in GiftBoughts, so they can be bought again
        // and again.
        case SDKProduct::GiftGrow:
        case SDKProduct::Giftjidi:
        case SDKProduct::GiftjidiPet: return Main::Instance->PurchaseManager->BuyGift(id);
        case SDKProduct::GiftWeekDiamond: return SaveWeek(Week::Diamond);
        case SDKProduct::GiftWeekGold: return SaveWeek(Week::Gold);
        case SDKProduct::GiftEnergy: return Main::Instance->PurchaseManager->GetRewardItem(ItemId::TravelEnergy, 20);
        case SDKProduct::GiftAllRole:
            BuyAllRole(24 * 60);
            Main::Instance->EventBus->FireEvent(EventId::Buy_All_Role_Suc);
            // The cases above return, but this one goes on below: each purchase starts a day of
            // 1440 minutes, and only the first is also recorded as bought.
            break;
    }
    if (!IsBought(id)) BuyOnce(id);
}

void GiftManager::BuyOnce(int id) {
    std::erase(AutoGift, id);
    // Recorded before the contents are handed over, so that anything reacting to them finds the
    // package bought. Otherwise a change of add-ons during the grant could make
    // RecordPacksOwnedAlready enter it a second time.
    RecordBought(id);
    Main::Instance->PurchaseManager->BuyGift(id);
    if (MainWindow::Instance) MainWindow::Instance->CloseGiftBtn(id);
    if (id == SDKProduct::GiftGunGun || id == SDKProduct::GiftShuai)
        Main::Instance->EventBus->FireEvent(EventId::WARDROBE_GIFT_CHANGE);
}

std::vector<std::int64_t> GiftManager::GetPaidDates() const {
    std::vector<std::int64_t> dates;
    // The dates travel without their keys, so the position alone says what each one is. Reordering
    // PaidDateKeys would restore saved dates under the wrong keys; a new key belongs at the end.
    for (const char* key : PaidDateKeys) dates.push_back(UserPrefs::GetDateTime(key).Ticks);
    return dates;
}

void GiftManager::RestorePaidDates(const std::vector<std::int64_t>& dates) {
    for (std::size_t index = 0; index < std::min(dates.size(), std::size(PaidDateKeys)); ++index) {
        // A number outside the range of DateTime is brought to its nearest limit. A list shorter
        // or longer than the keys is restored as far as both reach.
        const DateTime date{std::clamp(dates[index], DateTime::Min().Ticks, DateTime::Max().Ticks),
                            ServiceTime::CurTime().Kind};
        // The later date wins, so restoring neither shortens a pass nor reopens a claim: an end
        // five days off stays against a restored one two days off.
        if (date > UserPrefs::GetDateTime(PaidDateKeys[index])) UserPrefs::SetDateTimeDirect(PaidDateKeys[index], date);
    }
    UserPrefs::SaveDelayed();
    Main::Instance->EventBus->FireEvent(EventId::WEEK_GIFT_STATE_CHANGE);
}

// Does the bookkeeping of BuyOnce without the PurchaseManager, so the contents are not granted
// again.
void GiftManager::RestoreBought(int id) {
    if (IsBought(id)) return;
    std::erase(AutoGift, id);
    RecordBought(id);
    if (MainWindow::Instance) MainWindow::Instance->CloseGiftBtn(id);
}

void GiftManager::RecordBought(int id) {
    GiftBoughts.push_back(std::to_string(id));
    UserPrefs::SetCollection(GiftBuyKey, GiftBoughts);
    UserPrefs::SaveDelayed();
}

bool GiftManager::IsBought(int id) const { return CollectionUtils::Contains(GiftBoughts, std::to_string(id)); }

bool GiftManager::IsBoughtAddon(int id) const {
    const AddOnPtr item = Main::Instance->AddOnManager->GetAddOn(id);
    return item && item->IsBought();
}

bool GiftManager::IsVip() const { return IsBought(SDKProduct::GiftVip); }

// A claim made in this run is looked up in memory first and holds even if the stored date has been
// replaced since. When that entry is from an earlier day, or there is none, the stored date
// decides.
bool GiftManager::IsClaimedToday(const char* key) const {
    const auto inThisRun = m_claimedInThisRun.find(key);
    if (inThisRun != m_claimedInThisRun.end() && !ServiceTime::IsNewDaySince(inThisRun->second)) {
        ServiceTime::KeepDayStampNotAfterNow(inThisRun->second);
        return true;
    }
    return !ServiceTime::IsNewDaySince(ServiceTime::DayStampNotAfterNow(key));
}

void GiftManager::Claim(const char* key) {
    const DateTime now = ServiceTime::CurTime();
    m_claimedInThisRun[key] = now;
    UserPrefs::SetDateTimeDirect(key, now);
}

void GiftManager::BuyAllRole(int minutes) { RunFor(OnceAllRoleKey, TimeSpan::FromMinutes(minutes)); }

void GiftManager::BuyAllRoleTenMinutes() {
    BuyAllRole(10);
    Main::Instance->EventBus->FireEvent(EventId::Buy_All_Role_Suc);
}

bool GiftManager::IsBuyAllRole() const { return IsRunning(OnceAllRoleKey); }

void GiftManager::SaveWeek(Week week) {
    RunFor(WeekKey[static_cast<int>(week)], TimeSpan::FromDays(7));
    Main::Instance->EventBus->FireEvent(EventId::WEEK_GIFT_STATE_CHANGE);
}

bool GiftManager::IsBuyWeek(Week week) const { return IsRunning(WeekKey[static_cast<int>(week)]); }

// Gives the stored end even when it has passed; whether a pass still runs is for IsRunning to say.
// Products not listed get an empty date.
DateTime GiftManager::RunsUntil(int product) const {
    switch (product) {
        case SDKProduct::GiftWeekDiamond: return UserPrefs::GetDateTime(WeekKey[static_cast<int>(Week::Diamond)]);
        case SDKProduct::GiftWeekGold: return UserPrefs::GetDateTime(WeekKey[static_cast<int>(Week::Gold)]);
        case SDKProduct::Giftjidi: return UserPrefs::GetDateTime(MonthJidiBuyKey);
        case SDKProduct::GiftjidiPet: return UserPrefs::GetDateTime(PetJidiBuyKey);
        default: return {};
    }
}

bool GiftManager::IsGetWeek(Week week) const { return IsClaimedToday(WeekGetKey[static_cast<int>(week)]); }

// Like the other methods that pay a daily share, this does not ask whether the pass runs or
// today's share is taken; the caller has to. The claim is written before the payment, so whatever
// reacts to the new balance sees it as taken.
void GiftManager::GetWeek(Week week) {
    Claim(WeekGetKey[static_cast<int>(week)]);
    if (week == Week::Gold) {
        Main::Instance->PurchaseManager->BuyCoin(30000);
    } else {
        Main::Instance->PurchaseManager->BuyDiamond(1000);
    }
    Main::Instance->EventBus->FireEvent(EventId::WEEK_GIFT_STATE_CHANGE);
}

// Unlike the other passes this one has no end date: it lasts as long as its id is in the bought
// list and the platform shows it.
bool GiftManager::IsBuyMonth() const {
    return Main::Instance->SDKManager->IsShowMonth() && IsBought(SDKProduct::GiftMonth);
}

bool GiftManager::IsGetMonth() const { return IsClaimedToday(MonthGetKey); }

void GiftManager::GetMonthGift() {
    Claim(MonthGetKey);
    GrantAndShow({{ItemId::EnergyPotion, 1}, {ItemId::Coin, 1000}, {ItemId::Diamond, 100}});
}

bool GiftManager::IsBuyMonthJidi() const {
    return Main::Instance->SDKManager->IsShowYiDongMonth() && IsRunning(MonthJidiBuyKey);
}

bool GiftManager::IsGetMonthJidi() const { return IsClaimedToday(MonthJidiGetKey); }

// With getReward false this starts the pass for 30 days and marks today as claimed without paying,
// so the first daily share is due the next day. With true it pays today's share and leaves the end
// alone.
void GiftManager::GetMonthGiftJidi(bool getReward) {
    Claim(MonthJidiGetKey);
    if (!getReward) return RunFor(MonthJidiBuyKey, TimeSpan::FromDays(SubscriptionDays));
    GrantAndShow({{ItemId::EnergyPotion, 1}, {ItemId::Coin, 3000}, {ItemId::Diamond, 100}});
}

bool GiftManager::IsBuyPetJidi() const {
    return Main::Instance->SDKManager->IsShowYiDongMonth() && IsRunning(PetJidiBuyKey);
}

bool GiftManager::IsGetPetJidi() const { return IsClaimedToday(PetJidiGetKey); }

void GiftManager::GetPetGiftJidi(bool getReward) {
    Claim(PetJidiGetKey);
    if (!getReward) return RunFor(PetJidiBuyKey, TimeSpan::FromDays(SubscriptionDays));
    // The daily share has amounts of its own, not those that GiftContents lists for the package
    // (10000 and 166).
    GrantAndShow({{ItemId::Coin, 6666}, {ItemId::Diamond, 83}});
}

void GiftManager::ShowDayReward() {
    if (IsGetDayReward()) return;
    IsOpenDayReward = true;
    WindowManager::OpenWindow(WindowType::DayRewardWindow);
}

bool GiftManager::IsGetDayReward() const { return IsClaimedToday(DayRewardKey); }

void GiftManager::GetDayReward() {
    Claim(DayRewardKey);
    Rewards::Grant(DayRewardContents());
}

void GiftManager::OpenDiamondGift() { WindowManager::OpenWindow(WindowType::GoldShop, {ShopTab::Diamonds}); }

void GiftManager::OpenCoinShop() { WindowManager::OpenWindow(WindowType::GoldShop); }

// True means the diamonds have been taken. On false nothing is spent and the diamond shop has been
// opened, so the caller has only to stop.
bool GiftManager::SpendDiamondsOrOpenShop(int diamonds) {
    PurchaseManager& wallet = *Main::Instance->PurchaseManager;
    const bool enough = wallet.HasEnoughDiamondToSpend(diamonds);
    enough ? wallet.ConsumeDiamond(diamonds) : OpenDiamondGift();
    return enough;
}

void GiftManager::ShowGiftWindow(int id, bool isForce) {
    if (IsThrottled() && !isForce) return;
    // A forced window starts the rest anew as well.
    openGiftTime = Clock::RealTime();
    WindowManager::OpenWindow(WindowType::GiftWindow, {id});
    m_isOpenGiftWindow = true;
}

void GiftManager::ShowWeekGift(Week week) {
    if (!m_isOpenGift || IsBuyWeek(week)) return;
    WindowManager::OpenWindow(WindowType::GiftWindow, {ProductOf(week)});
}

int GiftManager::ProductOf(Week week) {
    return week == Week::Diamond ? SDKProduct::GiftWeekDiamond : SDKProduct::GiftWeekGold;
}

bool GiftManager::CanShowGift() { return ReadGiftSwitch() && !IsThrottled(); }

// The assignment is meant: it keeps the answer for ShowWeekGift, FirstToMain and BackToMain, which
// do not ask the platform again.
bool GiftManager::ReadGiftSwitch() { return m_isOpenGift = Main::Instance->SDKManager->IsShowGift(); }

bool GiftManager::IsThrottled() const {
    // Before the first window there is no time to compare, so nothing is held back. The limit
    // itself still counts as rest: after a window at 100, 110 is too early and 110.5 is not.
    return openGiftTime && Clock::RealTime() - *openGiftTime <= GiftWindowRestSeconds;
}

// Where the park pass is sold it is offered first, and the diamond price only to those who pass it by.
void GiftManager::ClickUnlockAll() {
    const OnEvent onClose{this, &GiftManager::JidiPetGiftClose};
    // Removed first, so that a second click while the offer is open does not leave two listeners
    // and two unlock windows.
    Main::Instance->EventBus->RemoveListener(EventId::GIFT_WIN_CLOSE, onClose);
    if (Main::Instance->SDKManager->IsShowYiDongMonth()) {
        WindowManager::OpenWindow(WindowType::GiftWindow, {SDKProduct::GiftjidiPet});
        Main::Instance->EventBus->AddListener(EventId::GIFT_WIN_CLOSE, onClose);
    } else {
        WindowManager::OpenWindow(WindowType::UnLockAllWindow);
    }
}

void GiftManager::JidiPetGiftClose() {
    Main::Instance->EventBus->RemoveListener(EventId::GIFT_WIN_CLOSE, {this, &GiftManager::JidiPetGiftClose});
    if (!IsBuyPetJidi()) WindowManager::OpenWindow(WindowType::UnLockAllWindow);
}

void GiftManager::FirstToMain() {
    // The front of AutoGift is offered until it is bought: GiftShuai at first, then GiftGunGun.
    // With the list empty GiftGrow is still offered, since it can be bought repeatedly.
    if (m_isOpenGift) ShowGiftWindow(AutoGift.empty() ? SDKProduct::GiftGrow : AutoGift.front(), false);
}

void GiftManager::MainAutoShowGift() {
    // The order of the tests matters. While the switch is off neither flag is spent, and while
    // both are set the first call spends only m_FirstInGame, leaving m_FirstInMain for the next.
    if (ReadGiftSwitch() && (std::exchange(m_FirstInGame, false) || std::exchange(m_FirstInMain, false))) FirstToMain();
}

void GiftManager::InWardrobe() {
    if (std::exchange(m_FirstInWardrobe, false)) FirstToMain();
}

void GiftManager::GoToPet() {
    if (!std::exchange(m_FirstInPet, false)) return;
    if (Main::Instance->SDKManager->IsShowYiDongMonth() && !IsBuyPetJidi())
        return ShowGiftWindow(SDKProduct::GiftjidiPet, false);
    FirstToMain();
}

bool GiftManager::FirstInKitchen() {
    const GameStateManager& states = GameStateManager::Instance();
    if (IsBought(SDKProduct::GiftNew) || states.CurrentState != states.KitchenState) return false;
    if (Main::Instance->SDKManager->GetMetaValue("UMENG_CHANNEL") == "m4399") return false;
    ShowGiftWindow(SDKProduct::GiftNew, false);
    return true;
}

void GiftManager::BackToMain() {
    if (!m_isOpenGift) return;
    if (Main::Instance->SDKManager->IsShowMonth() && !IsBought(SDKProduct::GiftMonth))
        return ShowGiftWindow(SDKProduct::GiftMonth, false);
    ShowGiftWindow(IsVip() ? SDKProduct::GiftGrow : SDKProduct::GiftVip, false);
}

void GiftManager::VisitDone() {
    ReadGiftSwitch();
    if (!IsVip()) ShowGiftWindow(SDKProduct::GiftVip, false);
}

void GiftManager::OpenGrowGift() {
    if (ReadGiftSwitch()) ShowGiftWindow(SDKProduct::GiftGrow, false);
}

void GiftManager::GiftCloseCallback() {
    Main::Instance->EventBus->RemoveListener(EventId::GIFT_WIN_CLOSE, {this, &GiftManager::GiftCloseCallback});
    if (IsBought(SDKProduct::GiftGunGun)) return;
    // Forced, because the window that has just closed may have opened within the rest time, which
    // would hold this one back.
    TimerManager::StartTimer({this, [this] { ShowGiftWindow(SDKProduct::GiftGunGun, true); }}, 0.1f);
}

bool GiftManager::IsClickdeFmDownloaded() const { return UserPrefs::GetInt("FmDownloadBtnClicked") == 1; }

bool GiftManager::IsGetFMGift() const { return Main::Instance->GameNetwork->VantrelFMService->IsDownloadedFM; }

void GiftManager::GetFMGiftSuc() {
    Rewards::Grant({{ItemId::Diamond, 1000}, {ItemId::Coin, 10000}, {ItemId::EnergyPotion, 10}});
    Main::Instance->RadioAdsManager->RadioAdsDownloadSuccess();
}

// As with the two pages below, a setting replaces the whole address. Otherwise the path is joined
// straight to ServerUrl, which must therefore end in a slash.
std::string GiftManager::DownloadFMURL() {
    return Settings::Get("radio.download_url", GameNetwork::ServerUrl + "tuvo/fm/radio.apk");
}

std::string GiftManager::FMH5ActivityUrl() {
    return Settings::Get("radio.activity_url", GameNetwork::ServerUrl + "tuvo/fm/activity.html");
}

std::string GiftManager::FMH5Url() {
    return Settings::Get("radio.page_url", GameNetwork::ServerUrl + "tuvo/fm/index.html");
}

}  // namespace tuvo

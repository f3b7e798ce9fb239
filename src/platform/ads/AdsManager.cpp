/*
 * Decides whether an advertisement may be offered, has the SDK manager play it, and pays the
 * caller when the native layer reports its end. A feature first asks whether it may show one, then
 * makes a request, which goes through Show and is stored with its callback and placement.
 * AndroidAdsDone later finds that request by name, books the view and runs the callback. Views and
 * cool-downs are kept in the stored preferences through AdsRule, so they outlast a run, while the
 * awaited requests live in memory. Banners take a separate path, with a name and callback of their
 * own.
 */
#include "platform/ads/AdsManager.h"

#include "core/Main.h"
#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsRules.h"
#include "progression/guide/GuideManager.h"

namespace tuvo {
namespace {

constexpr const char* FirstShowKey = "AdsManager.firstShowSceneAds";
// Seconds that must pass between two scene advertisements. The comparison is strict, so at exactly
// 30 the next one still waits.
constexpr double showAdsPant = 30;

// BarnSell takes the last name, as would a kind added later without a branch of its own.
std::string PlacementOf(enumPetAds ads) {
    return ads == enumPetAds::XpStar ? "shuangbeijingyan"
           : ads == enumPetAds::Task ? "wanchengrenwu"
                                     : "shuangbeijinbi";
}

// What the offers that players ask about most have seen today.
void LogViews(AdsManager::AndroidAdsType ads, const AdsRule& rule) {
    using Type = AdsManager::AndroidAdsType;
    if (ads == Type::TopHead) {
        Log::Info(Format("TopHead num:{} time:{} now:{} ready:{}", rule.Views(), rule.CoolEnd(),
                         ServiceTime::CurUnixTime(), Main::Instance->SDKManager->IsShowAds(rule.Placement)));
    } else if (ads == Type::TiaoGuoShuiMian || ads == Type::ShuaYaJiangLi || ads == Type::XianHuaJiDan ||
               ads == Type::LingQuFuZhuang) {
        Log::Error(Format("{}:{}", rule.Placement, rule.Views()));
    }
}

}  // namespace

void AdsManager::Init() {
    GetAdsConfig();
    OnNewDay();
}

void AdsManager::OnNewDay() { AdsRule::ResetCapsOfEarlierDays(); }

void AdsManager::GetAdsConfig() {
    const auto config = static_cast<ShowType>(Main::Instance->SDKManager->GetAdsConfig());
    // The cast accepts any number, so the range is tested here: 0, 1 and 2 are taken, while 3 or
    // -1 leaves the earlier setting in force. Until a first valid answer that setting is None,
    // which keeps advertisements off.
    if (config >= ShowType::None && config <= ShowType::Cool) m_canShowAds = config;
}

// Kinds that are missing from the rule table, such as Pet and Travel, get false here and have
// methods of their own.
bool AdsManager::CanShowNewAds(AndroidAdsType ads) {
    GetAdsConfig();
    const AdsRule* rule = AdsRule::Of(ads);
    if (IsAdsOn() && rule) LogViews(ads, *rule);
    // The rule is tested for null before it is read. TopHead, for example, has a cap of 4 and a
    // rest of 180 seconds: a view booked at 1000 leaves 80 seconds at 1100 and none from 1180 on,
    // and after the fourth view 4 < 4 fails until the count is reset.
    if (!IsAdsOn() || !rule || !rule->IsUnderCap() || (rule->WaitsForCoolDown && rule->CoolLeft() > 0)) return false;
    // The two offers share one place on the screen.
    if (ads == AndroidAdsType::ShuaYaJiangLi && CanShowNewAds(AndroidAdsType::TopHead)) return false;
    return Main::Instance->SDKManager->IsShowAds(rule->Placement);
}

void AdsManager::ShowAndroidNewAds(AndroidAdsType ads, AndroidAdsDoneDelegate dele, Value arg) {
    AdsType = "intri";
    const AdsRule* rule = AdsRule::Of(ads);
    // A kind without a rule gives an empty placement, for which Show stores the request but asks
    // nothing of the SDK.
    Show(ads, rule ? rule->Placement : "", {dele, arg});
}

// Stored first, since a platform may answer before its call returns.
void AdsManager::Show(AndroidAdsType type, const std::string& placement, Request request) {
    androidAdsType = type;
    request.placement = placement;
    request.type = type;
    // One replaced request is remembered, so that its late answer can still be paid. After
    // requests A, B and C, C is pending, B is replaced, and A is gone with its callback.
    m_replaced = std::exchange(m_pending, std::move(request));
    if (!placement.empty()) Main::Instance->SDKManager->ShowSceneAds(placement);
}

bool AdsManager::ShowAdsBanner(AdsRewardType type) {
    return ShowAdsBannerCool(type) && Main::Instance->SDKManager->IsShowAds(AdsRule::Of(type).Placement);
}

// Looks at the switch and the daily cap but not at a running cool-down, which AndroidAdsCoolTime
// gives in seconds.
bool AdsManager::ShowAdsBannerCool(AdsRewardType type) {
    GetAdsConfig();
    return IsAdsOn() && AdsRule::Of(type).IsUnderCap();
}

std::int64_t AdsManager::AndroidAdsCoolTime(AdsRewardType type) const { return AdsRule::Of(type).CoolLeft(); }

void AdsManager::ShowRewardAds(AdsRewardType type, AndroidAdsDoneDelegate dele, Value arg) {
    // Both rows are requested as GoldDiamond, which has no rule of its own, so Book needs this to
    // know whose view to count.
    bannerType = type;
    Analytics::Report(type == AdsRewardType::Gold ? UmengEvents::ev_ads_gold : UmengEvents::ev_ads_diamond);
    Show(AndroidAdsType::GoldDiamond, AdsRule::Of(type).Placement, {dele, arg});
}

bool AdsManager::CanShowPetAds(enumPetAds ads) {
    GetAdsConfig();
    // The pet rule's own placement is empty because the offers share it, so the name comes from
    // PlacementOf.
    return IsAdsOn() && AdsRule::Pet().CoolLeft() == 0 && Main::Instance->SDKManager->IsShowAds(PlacementOf(ads));
}

void AdsManager::ShowPetAds(enumPetAds ads, AndroidAdsDoneDelegate dele, Value arg) {
    Show(AndroidAdsType::Pet, PlacementOf(ads), {dele, arg});
}

// Being const, it cannot refresh the switch and relies on the last GetAdsConfig. The cool-down is
// not part of the answer either; GetTravelCoolLeftTime gives it.
bool AdsManager::CanShowTravelAds() const {
    return IsAdsOn() && AdsRule::Travel().IsUnderCap() &&
           Main::Instance->SDKManager->IsShowAds(AdsRule::Travel().Placement);
}

int AdsManager::GetTravelCoolLeftTime() const { return static_cast<int>(AdsRule::Travel().CoolLeft()); }

void AdsManager::ShowTravelAds(AndroidAdsDoneDelegate dele, Value arg) {
    Show(AndroidAdsType::Travel, AdsRule::Travel().Placement, {dele, arg});
}

// showTime is empty until the first scene advertisement of the run, which therefore has no wait.
bool AdsManager::CanShowAds() const { return IsAdsOn() && (!showTime || Clock::RealTime() - *showTime > showAdsPant); }

void AdsManager::ShowSceneAds() {
    // The flag is stored, so the first chance is passed over once per saved game, not once per
    // run.
    if (!UserPrefs::GetBool(FirstShowKey)) {
        UserPrefs::SetBool(FirstShowKey, true);
        return UserPrefs::Save();
    }
    GetAdsConfig();
    if (!CanShowAds()) return;
    // Counted from the request, whether or not the platform then shows something.
    showTime = Clock::RealTime();
    Analytics::Report(UmengEvents::ev_ads_load);
    // Whatever is still pending was skipped, and this advertisement must not pay for it.
    Show(AndroidAdsType::None, "yunduoqiehuan", {});
}

void AdsManager::ShowBannerAds(const std::string& name, Callback sucCallback) {
    if (!IsAdsOn() || GuideManager::Instance().IsGuiding()) return;
    // Banners bypass Show, so a video that is still awaited keeps its request. The name must be
    // set before the SDK is called, since BannerAdsCall compares the answer with it.
    BannerAdsSucCallback = std::move(sucCallback);
    BannerAdsName = name;
    AdsType = "banners";
    Main::Instance->SDKManager->ShowSceneAds(name);
}

void AdsManager::HideBannerAds(const std::string& name) {
    if (!IsAdsOn()) return;
    Main::Instance->SDKManager->HideBannerAds(name);
    BannerAdsSucCallback = nullptr;
    BannerAdsName.clear();
}

void AdsManager::BannerAdsCall(const std::string& name) {
    if (name != BannerAdsName) return;
    // With the name gone, a repeated report of the same banner no longer matches.
    BannerAdsName.clear();
    // Emptied before it runs, so that a new banner requested by the callback keeps its own
    // callback.
    std::exchange(BannerAdsSucCallback, nullptr)();
}

void AdsManager::AndroidAdsDone(const std::string& name, const std::string& type) {
    if (type == "banners") return BannerAdsCall(name);
    // A room's interlude may still play when a video is asked for, or the other way round: each answer pays and
    // books what its own advertisement was shown for, never the other.
    const bool replaced = !name.empty() && name == m_replaced.placement && name != m_pending.placement;
    // Suppose a scene's "yunduoqiehuan" was replaced by TopHead's "shipingguanggao1". An answer
    // named "yunduoqiehuan" then books None, which counts nothing, and the video stays pending. An
    // empty name, or one that fits neither request, is taken as the pending one's.
    Book(replaced ? m_replaced.type : androidAdsType);
    // Taken first, since the callback may ask for the next advertisement.
    const Request request = std::exchange(replaced ? m_replaced : m_pending, {});
    request.done(request.argument);
}

// GoldDiamond, Pet and Travel have no entry in the rule table, so the first line skips them and no
// view is counted twice.
void AdsManager::Book(AndroidAdsType type) {
    if (const AdsRule* rule = AdsRule::Of(type)) rule->Book();
    if (type == AndroidAdsType::GoldDiamond) AdsRule::Of(bannerType).Book();
    if (type == AndroidAdsType::Pet) AdsRule::Pet().Book();
    if (type == AndroidAdsType::Travel) {
        Analytics::Report(UmengEvents::ev_free_energy_ads);
        AdsRule::Travel().Book();
    }
}

// These work on keys made from the name. An offer with its own keys, such as TopHead, is not
// reached this way and needs its accessors below.
int AdsManager::GetAdsNum(const std::string& name) const { return AdsRule::Named(name).Views(); }
void AdsManager::AddAdsNum(const std::string& name) { AdsRule::Named(name).SetViews(GetAdsNum(name) + 1); }
void AdsManager::BackAdsNum(const std::string& name) { AdsRule::Named(name).SetViews(0); }
// Read through OfPlacement, since CoolEnd needs the length of the rest to pull back an end that
// lies too far off. A rule from Named would have a rest of 0 here and return the stored end as it
// is.
std::int64_t AdsManager::GetAdsCoolTime(const std::string& name) const { return AdsRule::OfPlacement(name).CoolEnd(); }
void AdsManager::SaveAdsCoolTime(const std::string& name, std::int64_t time) { AdsRule::Named(name).SetCoolEnd(time); }

std::int64_t AdsManager::GetPetCoolTime() const { return AdsRule::Pet().CoolEnd(); }
void AdsManager::SavePetCoolTime(std::int64_t time) { AdsRule::Pet().SetCoolEnd(time); }
// Terrace, ChangeRoom, TopHead and TravelBottom are in the rule table, so Of gives no null here.
// Taking one out of the table would break its accessors.
std::int64_t AdsManager::GetTerraceCoolTime() const { return AdsRule::Of(AndroidAdsType::Terrace)->CoolEnd(); }
void AdsManager::SaveTerraceCoolTime(std::int64_t time) { AdsRule::Of(AndroidAdsType::Terrace)->SetCoolEnd(time); }
std::int64_t AdsManager::GetChangeCoolTime() const { return AdsRule::Of(AndroidAdsType::ChangeRoom)->CoolEnd(); }
void AdsManager::SaveChangeCoolTime(std::int64_t time) { AdsRule::Of(AndroidAdsType::ChangeRoom)->SetCoolEnd(time); }
std::int64_t AdsManager::GetTopHeadCoolTime() const { return AdsRule::Of(AndroidAdsType::TopHead)->CoolEnd(); }
void AdsManager::SaveTopHeadCoolTime(std::int64_t time) { AdsRule::Of(AndroidAdsType::TopHead)->SetCoolEnd(time); }
int AdsManager::GetTopHeadNum() const { return AdsRule::Of(AndroidAdsType::TopHead)->Views(); }
void AdsManager::AddTopHeadNum() { AdsRule::Of(AndroidAdsType::TopHead)->SetViews(GetTopHeadNum() + 1); }
void AdsManager::BackTopHeadNum() { AdsRule::Of(AndroidAdsType::TopHead)->SetViews(0); }
std::int64_t AdsManager::GetTravelBottomCoolTime() const {
    return AdsRule::Of(AndroidAdsType::TravelBottom)->CoolEnd();
}
void AdsManager::SaveTravelBottomCoolTime(std::int64_t time) {
    AdsRule::Of(AndroidAdsType::TravelBottom)->SetCoolEnd(time);
}
int AdsManager::GetTravelBottomNum() const { return AdsRule::Of(AndroidAdsType::TravelBottom)->Views(); }
void AdsManager::AddTravelBottomNum() { AdsRule::Of(AndroidAdsType::TravelBottom)->SetViews(GetTravelBottomNum() + 1); }
void AdsManager::BackTravelBottomNum() { AdsRule::Of(AndroidAdsType::TravelBottom)->SetViews(0); }
// Unlike the other ends, a missing one reads as the beginning of time.
std::int64_t AdsManager::GetTravelCoolTime() const { return UserPrefs::GetLong(AdsRule::Travel().TimeKey, 0); }
void AdsManager::SaveTravelCoolTime(std::int64_t time) { AdsRule::Travel().SetCoolEnd(time); }
int AdsManager::GetTravelTime() const { return AdsRule::Travel().Views(); }
void AdsManager::AddTravelTime() { AdsRule::Travel().SetViews(GetTravelTime() + 1); }
void AdsManager::BackTravelTime() { AdsRule::Travel().SetViews(0); }

void AdsManager::GetBoxAward(int id) {
    const DropManager::Items items = Main::Instance->DropManager->GetDrop(id);
    DropItem = items.empty() ? DropManager::DropItem{ItemId::Coin, 5} : items.front();
    Main::Instance->PurchaseManager->GetDropItem(DropItem);
}

}  // namespace tuvo

#include "platform/ads/AdsRules.h"

#include "core/GameConfig.h"
#include "core/Main.h"
#include "core/Utils.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"

namespace tuvo {
namespace {

using Type = AdsManager::AndroidAdsType;
using Place = AdsPlacements;

constexpr const char* AdsTimeKey = "AdsManager.TimeKey.";
constexpr const char* AdsNumKey = "AdsManager.NumKey.";

// Its cool-down is stored, since the day of the last one starts the cap anew, but nobody waits for it.
AdsRule Unhurried(const std::string& placement, int cap, int coolSeconds) {
    AdsRule rule = AdsRule::Named(placement, cap, coolSeconds);
    rule.WaitsForCoolDown = false;
    return rule;
}

// The dog rests as long as it stays on guard.
AdsRule GuardDog() {
    AdsRule rule = AdsRule::Named(Place::LingYangWangCai, 3);
    rule.ConfiguredCoolSeconds = [] { return 60 * Main::Instance->GameConfig->GetPetWorkStand(); };
    return rule;
}

const std::map<Type, AdsRule>& Rules() {
    static const std::map<Type, AdsRule> rules{
        {Type::Terrace, {"lingqujiangli", "AdsManager.TerraceTimeKey", "", AdsRule::NoCap, 120}},
        {Type::ChangeRoom, {"jiemianqiehuan", "AdsManager.ChangeTimeKey", "", AdsRule::NoCap, 120}},
        {Type::LightSwitch, {"kaiqitaideng"}},
        {Type::Bathroom, {"shangwancesuo"}},
        {Type::TopHead, {"shipingguanggao1", "AdsManager.TopHeadTimeKey", "AdsManager.TopHeadNumKey", 4, 180}},
        {Type::TravelBottom,
         {"shipingguanggao2", "AdsManager.TravelBottomTimeKey", "AdsManager.TravelBottomNumKey", 4, 180}},
        {Type::TiaoGuoShuiMian, AdsRule::Named(Place::TiaoGuoShuiMian, 3, 90)},
        {Type::ShuaYaJiangLi, AdsRule::Named(Place::ShuaYaJiangLi, 3, 3)},
        {Type::XianHuaJiDan, AdsRule::Named(Place::XianHuaJiDan, 5, 3)},
        {Type::LingQuFuZhuang, AdsRule::Named(Place::LingQuFuZhuang, 2, 300)},
        {Type::JieSuoTuDi, AdsRule::Named(Place::JieSuoTuDi, 2, 120)},
        {Type::JieSuoZhongZi, Unhurried(Place::JieSuoZhongZi, AdsRule::NoCap, 3)},
        {Type::LiKeChengShu, AdsRule::Named(Place::LiKeChengShu, 3, 300)},
        {Type::PaoBuJiangLi, Unhurried(Place::PaoBuJiangLi, AdsRule::NoCap, 3)},
        {Type::ZhuanPanNengLiang, AdsRule::Named(Place::ZhuanPanNengLiang, 3, 120)},
        {Type::XYZPShuangBeiJiangLi, Unhurried(Place::XYZPShuangBeiJiangLi, AdsRule::NoCap, 3)},
        {Type::ZhaoHuanHuoBan, AdsRule::Named(Place::ZhaoHuanHuoBan, 3, 600)},
        {Type::LingYangWangCai, GuardDog()},
        {Type::JieSuoHuaBen, Unhurried(Place::JieSuoHuaBen, 2, 0)},
        {Type::MianFeiBaiBaoXiang, AdsRule::Named(Place::MianFeiBaiBaoXiang, 3, 120)},
        {Type::ZaiXianJiangLi, Unhurried(Place::ZaiXianJiangLi, AdsRule::NoCap, 0)},
    };
    return rules;
}

// A view counts towards the day it was watched on, known from the end of its rest: a view late in the evening, its rest
// running past midnight, took the whole of the next day's views of that offer.
void ResetIfOfEarlierDay(const AdsRule& rule) {
    if (rule.NumKey.empty()) return;
    const std::int64_t watched = rule.CoolEnd() - rule.RestSeconds();
    if (ServiceTime::IsNewDaySince(Utils::Unix2DateTime(watched))) rule.SetViews(0);
}

}  // namespace

const AdsRule* AdsRule::Of(Type type) { return Rules().contains(type) ? &Rules().at(type) : nullptr; }

const AdsRule& AdsRule::Of(AdsRewardType type) {
    static const AdsRule gold = Named(Place::GoldAdsString, 3, 180), diamond = Named(Place::DiamondAdsString, 3, 180);
    return type == AdsRewardType::Gold ? gold : diamond;
}

const AdsRule& AdsRule::Travel() {
    // Saved games hold these keys as they are spelt.
    static const AdsRule rule{"huoqunengliang", "AdsManaer.Travelcool", "AdsManaer.Traveltime", 3, 300};
    return rule;
}

const AdsRule& AdsRule::Pet() {
    static const AdsRule rule{"", "AdsManager.PetAdsTime", "", NoCap, 30};
    return rule;
}

AdsRule AdsRule::Named(const std::string& placement, int cap, int coolSeconds) {
    return {placement, AdsTimeKey + placement, AdsNumKey + placement, cap, coolSeconds};
}

AdsRule AdsRule::OfPlacement(const std::string& placement) {
    for (const auto& [type, rule] : Rules()) {
        if (rule.Placement == placement) return rule;
    }
    for (const AdsRule* rule : {&Travel(), &Of(AdsRewardType::Gold), &Of(AdsRewardType::Diamond)}) {
        if (rule->Placement == placement) return *rule;
    }
    // The second way's videos of the same offers rest as long as the first way's.
    for (const auto& [name, like] :
         {std::pair{Place::IOS_ADS_KATE, Type::MianFeiBaiBaoXiang},
          std::pair{Place::IOS_ADS_ZHAO, Type::ZhaoHuanHuoBan}, std::pair{Place::IOS_ADS_DOG, Type::LingYangWangCai}}) {
        if (placement == name) return Named(placement, NoCap, Of(like)->RestSeconds());
    }
    return Named(placement);
}

void AdsRule::ResetCapsOfEarlierDays() {
    for (const AdsRule* rule : {&Travel(), &Of(AdsRewardType::Gold), &Of(AdsRewardType::Diamond)})
        ResetIfOfEarlierDay(*rule);
    for (const auto& [type, rule] : Rules()) ResetIfOfEarlierDay(rule);
}

int AdsRule::Views() const { return UserPrefs::GetInt(NumKey); }

void AdsRule::SetViews(int views) const {
    UserPrefs::SetInt(NumKey, views);
    UserPrefs::SaveDelayed();
}

// An end further off than a whole rest means that the clock went back since the view: the rest begins again now,
// and not a day or a month later.
std::int64_t AdsRule::CoolEnd() const {
    const std::int64_t end = UserPrefs::GetLong(TimeKey, ServiceTime::CurUnixTime());
    if (RestSeconds() <= 0) return end;
    const std::int64_t kept = ServiceTime::NotAfterNow(end - RestSeconds()) + RestSeconds();
    if (kept != end) SetCoolEnd(kept);
    return kept;
}

void AdsRule::SetCoolEnd(std::int64_t time) const {
    UserPrefs::SetLong(TimeKey, time);
    UserPrefs::SaveDelayed();
}

std::int64_t AdsRule::CoolLeft() const {
    const std::int64_t now = ServiceTime::CurUnixTime();
    return std::max(CoolEnd(), now) - now;
}

void AdsRule::Book() const {
    if (!TimeKey.empty()) SetCoolEnd(ServiceTime::CurUnixTime() + RestSeconds());
    if (!NumKey.empty()) SetViews(Views() + 1);
}

}  // namespace tuvo

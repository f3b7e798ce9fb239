/*
 * Runs the second way of showing advertisements, where cool-downs go by IosAdsType and a single
 * request is awaited. ShowIosAds stores the request and its kind, and IOSAdsDone books the view
 * for that kind and then runs the callback. The ends of most cool-downs sit in one record in the
 * preferences, which is read and written whole; kinds that are booked through AdsRule use its keys
 * instead.
 */
#include "core/Main.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/AdsRules.h"

namespace tuvo {

struct IosAdsDataInfo {
    // The number of an IosAdsType. It is stored, so reordering that enum would give saved ends to
    // other kinds.
    int Type = 0;
    std::int64_t Time = 0;

    void Describe(Fields& fields) { fields.Add("Type", Type).Add("Time", Time); }
};

// When the cool-down of each kind ends.
struct IosAdsData {
    static constexpr const char* Key = "AdsManager.iosAdsData";

    std::vector<IosAdsDataInfo> list;

    void Describe(Fields& fields) { fields.Add("list", list); }
};

namespace {

constexpr int iosCoolTime = 60;
constexpr int LastLevelWithoutCloudAds = 5;

}  // namespace

bool AdsManager::IosAdsReady(const std::string& name) const { return Main::Instance->SDKManager->IsShowAds(name); }

void AdsManager::ShowIosAds(const std::string& name, IOSAdsDoneDelegate del, Value obj, IosAdsType type) {
    // A new request overwrites the awaited one. The native report carries no name, so
    // CurrentIosType alone decides what gets booked.
    m_iosPending = {del, obj};
    CurrentIosType = type;
    // These interrupt play, so they rest even when they fail.
    if (type == IosAdsType::Cloud || type == IosAdsType::Change) {
        SaveIosCoolTime(ServiceTime::CurUnixTime() + iosCoolTime, type);
    }
    Main::Instance->SDKManager->ShowSceneAds(name);
}

void AdsManager::IOSAdsDone() {
    const std::int64_t now = ServiceTime::CurUnixTime();
    // Kate, ZhaoHuan and Dog store both a view and a rest, Paint a view alone, and Travel a rest
    // alone. Kinds without a case rest for 60 seconds: one watched at 1000 is ready again at 1060.
    switch (CurrentIosType) {
        case IosAdsType::Kate: AdsRule::OfPlacement(IOS_ADS_KATE).Book(); break;
        case IosAdsType::ZhaoHuan: AdsRule::OfPlacement(IOS_ADS_ZHAO).Book(); break;
        case IosAdsType::Dog: AdsRule::OfPlacement(IOS_ADS_DOG).Book(); break;
        case IosAdsType::Paint: AddAdsNum(IOS_ADS_PAINT); break;
        case IosAdsType::Travel: AdsRule::Travel().SetCoolEnd(now + AdsRule::Travel().CoolSeconds); break;
        case IosAdsType::Zhuan:
        case IosAdsType::JSTD: SaveIosCoolTime(now + 120, CurrentIosType); break;
        case IosAdsType::TopHead: SaveIosCoolTime(now + 180, CurrentIosType); break;
        case IosAdsType::LKCS: SaveIosCoolTime(now + 300, CurrentIosType); break;
        // Their rest was already stored by ShowIosAds at the request.
        case IosAdsType::Cloud:
        case IosAdsType::Change: break;
        default: SaveIosCoolTime(now + iosCoolTime, CurrentIosType);
    }
    // Taken, so that a second report of one video pays nothing, and first, since the callback may ask for the next.
    const Request request = std::exchange(m_iosPending, {});
    request.done(request.argument);
}

std::int64_t AdsManager::GetIosCoolTime(IosAdsType type) const {
    const IosAdsData data = UserPrefs::GetXml(IosAdsData::Key, IosAdsData());
    const auto found = std::ranges::find(data.list, static_cast<int>(type), &IosAdsDataInfo::Type);
    // A kind that was never saved ends now, so it counts as rested.
    return found == data.list.end() ? ServiceTime::CurUnixTime() : found->Time;
}

std::int64_t AdsManager::IosCoolTime(IosAdsType type) const {
    return GetIosCoolTime(type) - ServiceTime::CurUnixTime();
}

void AdsManager::SaveIosCoolTime(std::int64_t time, IosAdsType type) {
    IosAdsData data = UserPrefs::GetXml(IosAdsData::Key, IosAdsData());
    const int kind = static_cast<int>(type);
    // The new entry holds just its kind; the loop below fills in the time.
    if (std::ranges::count(data.list, kind, &IosAdsDataInfo::Type) == 0) data.list.push_back({kind});
    for (IosAdsDataInfo& info : data.list) {
        if (info.Type == kind) info.Time = time;
    }
    UserPrefs::SetXml(IosAdsData::Key, data);
    UserPrefs::SaveDelayed();
}

void AdsManager::ShowCloudAds() {
    // Level 5 still sees none; level 6 is the first that can.
    if (Main::Instance->MainGameLogic->Level() <= LastLevelWithoutCloudAds) return;
    if (!CanShowIosAds(IOS_ADS_CLOUD, IosAdsType::Cloud)) return;
    ShowIosAds(IOS_ADS_CLOUD, nullptr, nullptr, IosAdsType::Cloud);
    Analytics::Report(UmengEvents::ev_yunduo);
}

void AdsManager::ShowIosChangeAds(ChangeType) const { Log::Info(Format("ShowIosChangeAds {}", Clock::RealTime())); }

}  // namespace tuvo

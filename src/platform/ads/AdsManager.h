#pragma once

#include "framework/Prelude.h"
#include "platform/ads/AdsPlacements.h"
#include "progression/rewards/DropManager.h"

namespace tuvo {

// Runs when the advertisement was watched to its end, with the argument given in the request.
using AndroidAdsDoneDelegate = Delegate<void(const Value&)>;
using IOSAdsDoneDelegate = AndroidAdsDoneDelegate;

enum class enumPetAds { XpStar, Task, BarnSell };
enum class AdsRewardType { Gold, Diamond };
constexpr std::string_view EnumNames(AdsRewardType) { return "Gold Diamond"; }

// The rules of advertisements: whether one may be offered now, its daily cap and cool-down, and who is paid when it
// ends. Callers ask first; a request checks nothing. Each request replaces the one that is still awaited.
class AdsManager : public AdsPlacements {
public:
    enum class ShowType { None, OneDay, Cool };
    enum class AndroidAdsType {
        None,
        GoldDiamond,
        Pet,
        Terrace,
        ChangeRoom,
        LightSwitch,
        Bathroom,
        BannerAds,
        Travel,
        TopHead,
        TravelBottom,
        TiaoGuoShuiMian,
        ShuaYaJiangLi,
        XianHuaJiDan,
        LingQuFuZhuang,
        JieSuoTuDi,
        JieSuoZhongZi,
        LiKeChengShu,
        PaoBuJiangLi,
        ZhuanPanNengLiang,
        XYZPShuangBeiJiangLi,
        ZhaoHuanHuoBan,
        LingYangWangCai,
        JieSuoHuaBen,
        MianFeiBaiBaoXiang,
        ZaiXianJiangLi,
    };
    enum class IosAdsType {
        Normal,
        Star,
        Light,
        Gold,
        Diamond,
        Kate,
        Zhuan,
        ZhaoHuan,
        Cloud,
        Kitchen,
        Change,
        Travel,
        TopHead,
        JSTD,
        LKCS,
        Dog,
        Paint,
    };
    enum class ChangeType { BathRoom, BedRoom, Paint, Wardrobe, Visit };

    // "banners" or "intri", after the last request that sets it.
    static inline std::string AdsType = "banners";
    // Until a box advertisement has been watched in this run, the pet world's box asks first.
    static inline bool FirstBoxAds = true;

    // Caps start anew at start-up and when a day begins while the game runs, those whose last view was on an earlier
    // day.
    void Init();
    void OnNewDay();
    void GetAdsConfig();
    bool IsAdsOn() const { return m_canShowAds != ShowType::None; }
    bool CanShowCoolAds() const { return m_canShowAds == ShowType::Cool; }

    bool CanShowNewAds(AndroidAdsType ads);
    void ShowAndroidNewAds(AndroidAdsType ads, AndroidAdsDoneDelegate dele = {}, Value arg = {});

    // The shop's coin and diamond videos: whether the row is listed, and whether its button works.
    bool ShowAdsBanner(AdsRewardType type);
    bool ShowAdsBannerCool(AdsRewardType type);
    std::int64_t AndroidAdsCoolTime(AdsRewardType type) const;
    void ShowRewardAds(AdsRewardType type, AndroidAdsDoneDelegate dele, Value arg = {});

    // The pet world's three offers share one cool-down.
    bool CanShowPetAds(enumPetAds ads);
    void ShowPetAds(enumPetAds ads, AndroidAdsDoneDelegate dele, Value arg = {});

    bool CanShowTravelAds() const;
    int GetTravelCoolLeftTime() const;
    void ShowTravelAds(AndroidAdsDoneDelegate dele, Value arg = {});

    // The advertisement after a change of scene: never at the first chance, nor twice in half a minute.
    bool CanShowAds() const;
    void ShowSceneAds();

    // No banner shows during the tutorial.
    void ShowBannerAds(const std::string& name, Callback sucCallback = {});
    void HideBannerAds(const std::string& name);

    // The native layer's reports.
    void AndroidAdsDone(const std::string& name, const std::string& type);
    void BannerAdsCall(const std::string& name);

    // A placement's views since its cap started anew, and the server time at which its cool-down ends.
    int GetAdsNum(const std::string& name) const;
    void AddAdsNum(const std::string& name);
    void BackAdsNum(const std::string& name);
    std::int64_t GetAdsCoolTime(const std::string& name) const;
    void SaveAdsCoolTime(const std::string& name, std::int64_t time);
    // The same for the offers whose keys are not made from a placement's name.
    std::int64_t GetPetCoolTime() const;
    void SavePetCoolTime(std::int64_t time);
    std::int64_t GetTerraceCoolTime() const;
    void SaveTerraceCoolTime(std::int64_t time);
    std::int64_t GetChangeCoolTime() const;
    void SaveChangeCoolTime(std::int64_t time);
    std::int64_t GetTopHeadCoolTime() const;
    void SaveTopHeadCoolTime(std::int64_t time);
    int GetTopHeadNum() const;
    void AddTopHeadNum();
    void BackTopHeadNum();
    std::int64_t GetTravelBottomCoolTime() const;
    void SaveTravelBottomCoolTime(std::int64_t time);
    int GetTravelBottomNum() const;
    void AddTravelBottomNum();
    void BackTravelBottomNum();
    std::int64_t GetTravelCoolTime() const;
    void SaveTravelCoolTime(std::int64_t time);
    int GetTravelTime() const;
    void AddTravelTime();
    void BackTravelTime();

    // Grants the drop's first item, or 5 coins, and keeps it to be shown.
    void GetBoxAward(int id);
    DropManager::DropItem DropItem;

    // The second way to ask: cool-downs go by kind, and the native layer answers with `IOSAdsDone`.
    bool IosAdsReady(const std::string& name) const;
    bool IosCoolDone(IosAdsType type) const { return IosCoolTime(type) <= 0; }
    bool CanShowIosAds(const std::string& name, IosAdsType type) const {
        return IosAdsReady(name) && IosCoolDone(type);
    }
    void ShowIosAds(const std::string& name, IOSAdsDoneDelegate del, Value obj, IosAdsType type);
    void IOSAdsDone();
    // A failed advertisement pays nothing, and what was asked for stays awaited.
    void IOSAdsFail() {}
    std::int64_t GetIosCoolTime(IosAdsType type) const;  // its end
    std::int64_t IosCoolTime(IosAdsType type) const;     // the seconds left; negative once it is over
    void SaveIosCoolTime(std::int64_t time, IosAdsType type);
    void ShowCloudAds();
    void ShowIosChangeAds(ChangeType type) const;

private:
    struct Request {
        AndroidAdsDoneDelegate done;
        Value argument;
        std::string placement;
        AndroidAdsType type = AndroidAdsType::None;
    };

    void Show(AndroidAdsType type, const std::string& placement, Request request);
    void Book(AndroidAdsType type);

    ShowType m_canShowAds = ShowType::None;
    std::optional<double> showTime;
    Request m_pending;
    // The request that the pending one replaced: its advertisement may still be playing.
    Request m_replaced;
    AndroidAdsType androidAdsType = AndroidAdsType::None;
    AdsRewardType bannerType = AdsRewardType::Gold;
    Callback BannerAdsSucCallback;
    std::string BannerAdsName;
    Request m_iosPending;
    IosAdsType CurrentIosType = IosAdsType::Normal;
};

}  // namespace tuvo

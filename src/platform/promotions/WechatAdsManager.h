#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace tuvo {

// A mini-program.
struct WechatDataList {
    std::string app_id;
    std::string icon;  // the address of its picture
    std::string user_name;

    void Describe(Fields& fields);
};

struct WechatInitData {
    std::vector<WechatDataList> data;

    void Describe(Fields& fields);
};

// Offers the platform's mini-programs one at a time, and pays once a day for each that the player comes back from.
class WechatAdsManager : public Singleton<WechatAdsManager> {
public:
    static constexpr const char* GetRewardDayKey = "WechatAdsManager.AdsState";

    void SetInitData(const WechatInitData& data) { initData = data; }
    bool CanShowAds() const;
    bool IsShowedToday(const std::string& id) const;
    // The first that has not paid today.
    std::optional<WechatDataList> GetOneData() const;

    void GoWechatApp(const std::string& appId, const std::string& userName);

private:
    void WechatAppBack();
    void GetReward();

    std::optional<WechatInitData> initData;
    std::string currentAppId;
};

}  // namespace tuvo

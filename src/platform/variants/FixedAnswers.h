/*
 * Lays a set of constant answers and logging actions over whichever platform base is given as the
 * template argument. A derived class passes its key and channel to the constructor, and they come
 * back out through GetMetaValue, which is where UmengSDK::Init looks for them.
 */
#pragma once

#include "platform/IPlatformSDK.h"

namespace tuvo {

// What the two platforms without the game's own native layer have in common.
template <class Base>
class FixedAnswers : public Base {
public:
    FixedAnswers(std::string appKey, std::string channel)
        : m_appKey(std::move(appKey)), m_channel(std::move(channel)) {}

    // An unknown name gives an empty string and no error; the two toggles give the text "true",
    // not a bool.
    std::string GetMetaValue(const std::string& name) override {
        if (name == "UMENG_APPKEY") return m_appKey;
        if (name == "UMENG_CHANNEL") return m_channel;
        return name == "VORNAPIX_QQ_TOGGLE" || name == "VORNAPIX_SHARE_TOGGLE" ? "true" : "";
    }
    std::string getOperator() override { return "chinamobile"; }
    int GetAdsConfig() override { return 2; }
    bool IsShowAds(const std::string&) override { return true; }
    // Judges by shape alone, and exactly twice as high does not count: 1080 by 2160 gives false,
    // 1080 by 2340 gives true.
    bool hasNotchInScreen() override { return Device::ScreenHeight > 2 * Device::ScreenWidth; }

    void ShareImage(const std::string& image) override { Log::Info("Share Image " + image); }
    void ShareContext(const std::string& title, const std::string& context, const std::string& url,
                      const std::string&) override {
        Log::Info(Format("Share Context {},{},{}", title, context, url));
    }
    void MicphonePermission() override { Log::Info("Set Micphone Permission"); }
    void MoreGame() override { Log::Info("More Game Btn Click!"); }
    void CallPhone(const std::string& num) override { Log::Info("打电话 " + num); }
    void CopyString(const std::string& str) override { Log::Info("复制id " + str); }

private:
    std::string m_appKey;
    std::string m_channel;
};

}  // namespace tuvo

#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Receives the native layer's answers, which name the object "SDKHandler" and one of its handlers, and passes them to
// whoever waits. It survives scene loads.
class SDKHandler : public Behaviour {
public:
    static inline Ref<SDKHandler> Instance;

    struct AdsBackInfo {
        std::string senceName;
        std::string adsType;  // "banners" for a banner

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void LoginSucCallBack(const std::string& id);
    void NetWorkChangeCallBack(const std::string& state);
    void PaySuccCallBack();
    void AdsCallback(const std::string& info);
    void onShareResult(const std::string& state);
    void PasteContent(const std::string& str);
    void FeedbackCount(const std::string& num);
    void WeChatInitData(const std::string& jsonData);
    void downloadSucCallback(const std::string& url);

    // Enters the server shortly after a login that the native layer had no part in.
    void DelayLogin();
    // Fetches the radio promotion's picture ahead of its window.
    void DownloadFmImage();

    // The device's clock as it was last read. Its date is the key of the day's count of radio promotions.
    static inline DateTime now;
    static DateTime GetNow() { return now = Clock::Now(); }
    static std::string DayKey() { return now.ToString("yyyyMMdd"); }

private:
    void OnCreate() override;
};

}  // namespace tuvo

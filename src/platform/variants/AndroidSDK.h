/*
 * Declares the platform whose queries and actions are answered by the native side, on top of the
 * analytics that UmengSDK supplies. Start-up and the analytics events are not overridden here, so
 * they run through the base class, which reads its settings back through GetMetaValue. Queries
 * return their answer directly, while requests such as login, payment and advertisements return
 * nothing, so a caller cannot learn their outcome from the call itself.
 */
#pragma once

#include "platform/variants/UmengSDK.h"

namespace tuvo {

// Turns each operation into a call of the native layer.
class AndroidSDK : public UmengSDK {
public:
    // Returns void despite the name, so no id can be read from the call.
    void GetDeviceId() override;
    std::int64_t getSnowUserid() override;
    void initSDK() override;
    void loadResStart() override;
    void loadResFinish() override;
    // UmengSDK::Init calls this override for "UMENG_APPKEY" and "UMENG_CHANNEL" while it builds
    // the analytics object, so it has to work before that object exists.
    std::string GetMetaValue(const std::string& name) override;
    std::string GetVersionName() override;

    void DoPay(int product) override;
    void DoDiscountPay(int product) override;
    void restoreProduct() override;
    std::string getOperator() override;
    int getButtonTxtConfig() override;

    int GetAdsConfig() override;
    bool IsShowAds(const std::string& name) override;
    void ShowAdsScene(const std::string& name) override;
    void HideBannerAds(const std::string& name) override;

    std::string GetSdcardPath() override;
    void ShareImage(const std::string& image) override;
    void ShareContext(const std::string& title, const std::string& context, const std::string& url,
                      const std::string& icon) override;
    void ReflashPhoto(const std::string& path) override;

    void AskForNetwork() override;
    void SendNotify(const std::vector<PushData>& pushList) override;
    void CancelNotify(const std::vector<PushData>& pushList) override;
    void MicphonePermission() override;
    void CallPhone(const std::string& num) override;
    void CopyString(const std::string& str) override;
    void pasteContent() override;
    bool hasNotchInScreen() override;
    bool ExitGame() override;

    void MoreGame() override;
    void openFeedback(const std::string& uid) override;
    void checkFeedbackUnreadCount() override;
    void Download(const std::string& url) override;
    void GoWechatApp(const std::string& appId, const std::string& userName) override;

    bool IsShowGift() override;
    bool isDiscountShop() override;
    bool isShowChannelPop() override;
    bool isShowMiguMonthGift() override;
    bool isShowPromotion() override;
    bool isShowGZH() override;
    bool isShowFeedBack() override;
    bool isShowVantrelFM() override;
    bool IsShowWechatAds() override;
};

}  // namespace tuvo

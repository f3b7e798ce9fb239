#pragma once

#include "framework/Prelude.h"
#include "minigames/common/MiniGameManager.h"
#include "platform/PushManager.h"

namespace tuvo {

// What a platform can do for the game. One that lacks a feature does nothing and answers no. Answers that take time
// come back through `SDKHandler`.
class IPlatformSDK {
public:
    virtual ~IPlatformSDK() = default;

    // The data folder, created when it is missing.
    static std::string PersistentDataPath();

    // Start-up and identity.
    virtual void Init() {}
    virtual void GetDeviceId() {}
    virtual std::int64_t getSnowUserid() { return 0; }
    virtual void initSDK() {}
    virtual void loadResStart() {}
    virtual void loadResFinish() {}
    virtual std::string GetMetaValue(const std::string& /*name*/) { return {}; }
    virtual std::string GetVersionName() { return {}; }

    // Analytics.
    virtual void UmengEvent(const std::string& /*ev*/) {}
    virtual void StartLevel(MiniGameManager::Game /*game*/) {}
    virtual void FinishLevel(MiniGameManager::Game /*game*/) {}
    virtual void FailLevel(MiniGameManager::Game /*game*/) {}
    virtual void SetUserLevel(int /*level*/) {}
    virtual void Pay(double /*cash*/, int /*diamond*/) {}
    virtual void Pay(double /*cash*/, const std::string& /*item*/, int /*amount*/) {}
    virtual void Buy(const std::string& /*item*/, int /*amount*/, double /*price*/) {}
    virtual void Use(const std::string& /*item*/, int /*amount*/, double /*price*/) {}

    // Payments.
    virtual void DoPay(int /*product*/) {}
    virtual void DoDiscountPay(int /*product*/) {}
    virtual void restoreProduct() {}
    virtual std::string getOperator() { return {}; }
    virtual int getButtonTxtConfig() { return 0; }

    // Advertisements.
    virtual int GetAdsConfig() { return 0; }
    virtual bool IsShowAds(const std::string& /*name*/) { return false; }
    virtual void ShowAdsScene(const std::string& /*name*/) {}
    virtual void HideBannerAds(const std::string& /*name*/) {}

    // Sharing and pictures.
    virtual std::string GetImagePath() { return PersistentDataPath(); }
    virtual std::string GetSdcardPath() { return PersistentDataPath(); }
    virtual void ShareImage(const std::string& /*image*/) {}
    virtual void ShareContext(const std::string& /*title*/, const std::string& /*context*/, const std::string& /*url*/,
                              const std::string& /*icon*/) {}
    virtual void ReflashPhoto(const std::string& /*path*/) {}

    // The device.
    virtual void AskForNetwork() {}
    virtual void SendNotify(const std::vector<PushData>& /*pushList*/) {}
    virtual void CancelNotify(const std::vector<PushData>& /*pushList*/) {}
    virtual void MicphonePermission() {}
    virtual void CallPhone(const std::string& /*num*/) {}
    virtual void CopyString(const std::string& /*str*/) {}
    virtual void pasteContent() {}
    virtual bool hasNotchInScreen() { return false; }
    virtual bool ExitGame() { return false; }

    // Pages and other applications.
    virtual void MoreGame() {}
    virtual void OpenComment(const std::string& /*appid*/) {}
    virtual void openFeedback(const std::string& /*uid*/) {}
    virtual void checkFeedbackUnreadCount() {}
    virtual void Download(const std::string& /*url*/) {}
    virtual void GoWechatApp(const std::string& /*appId*/, const std::string& /*userName*/) {}

    // What the publishing channel allows.
    virtual bool IsShowGift() { return false; }
    virtual bool isDiscountShop() { return false; }
    virtual bool isShowChannelPop() { return false; }
    virtual bool isShowMiguMonthGift() { return false; }
    virtual bool isShowPromotion() { return false; }
    virtual bool isShowGZH() { return false; }
    virtual bool isShowFeedBack() { return false; }
    virtual bool isShowVantrelFM() { return false; }
    virtual bool IsShowWechatAds() { return false; }
};

}  // namespace tuvo

/*
 * Forwards the game's platform calls to one owned `IPlatformSDK`, some of them under another name.
 * It starts on the base class, whose calls do nothing or give a neutral answer, and `Init` swaps
 * in the real variant. On top it holds three pieces of state: the product last asked for, the
 * unread feedback mark and the stored answer on the monthly offer.
 */
#pragma once

#include "platform/IPlatformSDK.h"
#include "platform/UmengController.h"

namespace tuvo {

// The game's one door to the platform.
class SDKManager {
public:
    // Also the title of each reminder that `PushManager` makes.
    static constexpr const char* GameName = "我的DorvakiDorvemi";
    static constexpr const char* ClassName = "com.vornapix.tuvo.LaunchActivity";
    static constexpr const char* GameIcon = "app_icon";

    // The payload of `SDK_PAY`.
    struct PayBackData {
        int Id = 0;
        bool State = false;  // true when paid
    };

    // Set by both pay calls and kept until the next one; 0 before the first. Nothing in this class
    // clears it when a payment ends.
    int CurrentPayId = 0;

    // Takes the Android variant unless given another, and logs in when the player has no id yet.
    void Init(std::unique_ptr<IPlatformSDK> variant = nullptr);

    // Start-up and identity.
    void GetDeviceID() { sdk->GetDeviceId(); }
    // The base class answers 0.
    std::int64_t getSnowUserid() { return sdk->getSnowUserid(); }
    void initSDK() { sdk->initSDK(); }
    void LoadResStart() { sdk->loadResStart(); }
    void LoadResFinish() { sdk->loadResFinish(); }
    // The base class answers with an empty string, here and for the version name, so callers have
    // to expect one.
    std::string GetMetaValue(const std::string& name) { return sdk->GetMetaValue(name); }
    std::string GetVersionName() { return sdk->GetVersionName(); }

    // Analytics.
    void UmengEvent(const std::string& ev) { sdk->UmengEvent(ev); }
    void StartLevel(MiniGameManager::Game game) { sdk->StartLevel(game); }
    void FinishLevel(MiniGameManager::Game game) { sdk->FinishLevel(game); }
    void FailLevel(MiniGameManager::Game game) { sdk->FailLevel(game); }
    void SetUserLevel(int level) { sdk->SetUserLevel(level); }
    // The second argument picks the overload: a number means diamonds, a text means an item with
    // its amount.
    void Pay(double cash, int diamond) { sdk->Pay(cash, diamond); }
    void Pay(double cash, const std::string& item, int amount) { sdk->Pay(cash, item, amount); }
    // Reaches the variant's `Buy`, as `UmengUse` reaches `Use`. Both only report to analytics;
    // `DoPay` is what starts a payment.
    void UmengBuy(const std::string& item, int amount, double price) { sdk->Buy(item, amount, price); }
    void UmengUse(const std::string& item, int amount, double price) { sdk->Use(item, amount, price); }
    // Sends the `UmengId` of the product's entry as an ordinary event.
    void UmengPay(int product);

    // Payments.
    void restoreProduct() { sdk->restoreProduct(); }
    // The outcome arrives as `SDK_PAY`, credited to the product that was asked for last.
    void DoPay(int product);
    // Records `CurrentPayId` just as `DoPay` does, so the outcome is credited in the same way.
    void DoDiscountPay(int product);
    // Turns the platform's number into the word on the button: 1 gives 确定, 2 gives 领取 and anything
    // else `AddBuyString`.
    std::string getButtonTxtConfig();
    std::string AddBuyString() const { return "购买"; }

    // Advertisements.
    int GetAdsConfig() { return sdk->GetAdsConfig(); }
    // False unless the variant says otherwise.
    bool IsShowAds(const std::string& name) { return sdk->IsShowAds(name); }
    void ShowSceneAds(const std::string& name) { sdk->ShowAdsScene(name); }
    void HideBannerAds(const std::string& name) { sdk->HideBannerAds(name); }

    // Sharing and pictures.
    std::string GetImagePath() { return sdk->GetImagePath(); }
    // Falls back to the data folder, created on the way, when the variant has no path of its own.
    std::string GetSdcardPath() { return sdk->GetSdcardPath(); }
    void ShareImage(const std::string& image) { sdk->ShareImage(image); }
    void ShareContext(const std::string& title, const std::string& context, const std::string& url,
                      const std::string& icon) {
        sdk->ShareContext(title, context, url, icon);
    }
    void ReflashPhoto(const std::string& path) { sdk->ReflashPhoto(path); }

    // The device.
    void OpenNet() { sdk->AskForNetwork(); }
    void SendNotify(const std::vector<PushData>& pushList) { sdk->SendNotify(pushList); }
    // Takes the list that was sent, which `PushManager` keeps for this call.
    void CancelNotify(const std::vector<PushData>& pushList) { sdk->CancelNotify(pushList); }
    void MicphonePermission() { sdk->MicphonePermission(); }
    void CallPhone(const std::string& num) { sdk->CallPhone(num); }
    void CopyString(const std::string& str) { sdk->CopyString(str); }
    void pasteContent() { sdk->pasteContent(); }
    bool hasNotchInScreen() { return sdk->hasNotchInScreen(); }
    // The base class answers false and leaves the game running.
    bool ExitGame() { return sdk->ExitGame(); }

    // Pages and other applications.
    void MoreGame() { sdk->MoreGame(); }
    void OpenComment(const std::string& appid) { sdk->OpenComment(appid); }
    // Returns nothing itself; `SDKHandler::FeedbackCount` receives a count and sets the unread
    // mark when it is above 0.
    void checkFeedbackUnreadCount() { sdk->checkFeedbackUnreadCount(); }
    // Remembered for the feedback button, which may be made after the answer came: fires `Main_New_Phone`.
    void SetUnreadFeedback(bool unread);
    bool HasUnreadFeedback() const { return m_unreadFeedback; }
    void Download(const std::string& url) { sdk->Download(url); }
    // Adds the player's id, which the variant's call takes.
    void openFeedback();
    void GoWechatApp(const std::string& appId, const std::string& userName);

    // What the publishing channel allows.
    bool IsShowGift() { return sdk->IsShowGift(); }
    bool isDiscountShop() { return sdk->isDiscountShop(); }
    bool isShowChannelPop() { return sdk->isShowChannelPop(); }
    bool isShowPromotion() { return sdk->isShowPromotion(); }
    bool isShowGZH() { return sdk->isShowGZH(); }
    bool isShowFeedBack() { return sdk->isShowFeedBack(); }
    bool isShowVantrelFM() { return sdk->isShowVantrelFM(); }
    bool isShowWechatAds() { return sdk->IsShowWechatAds(); }
    // Compares the whole operator name; the base class's empty name gives false.
    bool IsShowMonth() { return sdk->getOperator() == "chinaunicom"; }
    bool IsShowYiDongMonth();  // asked once a run

private:
    // Holds an object from construction on, so the forwards need no null check: a call before
    // `Init` lands on the base class.
    std::unique_ptr<IPlatformSDK> sdk = std::make_unique<IPlatformSDK>();
    // Empty means not asked yet, which differs from a stored false.
    std::optional<bool> IsYiDong;
    bool m_unreadFeedback = false;
};

}  // namespace tuvo

/*
 * Declares a platform that can run the game on a desktop, with the logging and canned answers of
 * FixedAnswers laid directly over IPlatformSDK. The feature switches overridden here answer true,
 * which makes the screens behind them reachable during development. isShowPromotion and
 * isShowFeedBack are not overridden, so the interface's own answers hold for them.
 */
#pragma once

#include "platform/variants/FixedAnswers.h"

namespace tuvo {

// A platform for development that needs no native layer: it logs, and every login, payment and advertisement
// succeeds before the call returns.
class EditorSDK : public FixedAnswers<IPlatformSDK> {
public:
    EditorSDK();

    void GetDeviceId() override;
    void DoPay(int product) override;
    // Goes through the virtual DoPay, so a discounted purchase ends in the same success callback.
    void DoDiscountPay(int product) override { DoPay(product); }
    void ShowAdsScene(const std::string& name) override;
    void pasteContent() override;
    void Download(const std::string& url) override;

    void UmengEvent(const std::string& ev) override;
    void StartLevel(MiniGameManager::Game game) override;
    void FinishLevel(MiniGameManager::Game game) override;
    void FailLevel(MiniGameManager::Game game) override;
    void Pay(double cash, int diamond) override;
    void Pay(double cash, const std::string& item, int amount) override;
    void Buy(const std::string& item, int amount, double price) override;
    void Use(const std::string& item, int amount, double price) override;
    void ReflashPhoto(const std::string& path) override;

    // A constant that does not follow the user id set by GetDeviceId.
    std::int64_t getSnowUserid() override { return 1234567890; }
    int getButtonTxtConfig() override { return 1; }
    bool IsShowGift() override { return true; }
    bool isDiscountShop() override { return true; }
    bool isShowChannelPop() override { return true; }
    bool isShowMiguMonthGift() override { return true; }
    bool isShowGZH() override { return true; }
    bool isShowVantrelFM() override { return true; }
    bool IsShowWechatAds() override { return true; }
};

}  // namespace tuvo

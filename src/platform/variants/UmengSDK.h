/*
 * Forwards the analytics calls of the platform interface to one UmengController, which Init
 * creates. Init must run before the first event, level or payment call, because those use the
 * controller without a check.
 */
#pragma once

#include "platform/IPlatformSDK.h"
#include "platform/UmengController.h"

namespace tuvo {

// Base of the platforms that have the analytics kit.
class UmengSDK : public IPlatformSDK {
public:
    // GetMetaValue is virtual and answered by the derived class, which a base constructor could
    // not reach; hence a separate step. A second call replaces the controller.
    void Init() override { Umeng.emplace(GetMetaValue("UMENG_APPKEY"), GetMetaValue("UMENG_CHANNEL")); }

    void UmengEvent(const std::string& ev) override { Umeng->Event(ev); }
    void StartLevel(MiniGameManager::Game game) override { Umeng->StartLevel(game); }
    void FinishLevel(MiniGameManager::Game game) override { Umeng->FinishLevel(game); }
    void FailLevel(MiniGameManager::Game game) override { Umeng->FailLevel(game); }
    void SetUserLevel(int level) override { Umeng->SetUserLevel(level); }
    void Pay(double cash, int diamond) override { Umeng->Pay(cash, diamond); }
    void Pay(double cash, const std::string& item, int amount) override { Umeng->Pay(cash, item, amount); }
    void Buy(const std::string& item, int amount, double price) override { Umeng->Buy(item, amount, price); }
    void Use(const std::string& item, int amount, double price) override { Umeng->Use(item, amount, price); }

private:
    // Empty until Init.
    std::optional<UmengController> Umeng;
};

}  // namespace tuvo

/*
 * Installs the platform variant and adds what a plain forward lacks: the product being paid, the
 * player's id, the unread mark and the stored answer on the monthly offer. `Init` has to run
 * before calls reach a real platform.
 */
#include "platform/SDKManager.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "economy/SDKProduct.h"
#include "framework/EventBus.h"
#include "platform/variants/AndroidSDK.h"

namespace tuvo {

void SDKManager::Init(std::unique_ptr<IPlatformSDK> variant) {
    sdk = variant ? std::move(variant) : std::make_unique<AndroidSDK>();
    sdk->Init();
    if (!Main::Instance->UserManager->HasUserId()) sdk->GetDeviceId();
}

void SDKManager::UmengPay(int product) { UmengEvent(SDKProduct::Products.at(product).UmengId); }

void SDKManager::DoPay(int product) {
    // Set before the call, so an outcome that arrives during it finds the right product.
    CurrentPayId = product;
    sdk->DoPay(product);
}

void SDKManager::DoDiscountPay(int product) {
    CurrentPayId = product;
    sdk->DoDiscountPay(product);
}

std::string SDKManager::getButtonTxtConfig() {
    const int word = sdk->getButtonTxtConfig();
    // The base class answers 0, which falls through to 购买.
    return word == 1 ? "确定" : word == 2 ? "领取" : AddBuyString();
}

void SDKManager::openFeedback() { sdk->openFeedback(Main::Instance->UserManager->GetUserId()); }

void SDKManager::SetUnreadFeedback(bool unread) {
    // Stored before the event, so a listener that asks `HasUnreadFeedback` gets the new value.
    m_unreadFeedback = unread;
    Main::Instance->EventBus->FireEvent(EventId::Main_New_Phone, unread);
}

void SDKManager::GoWechatApp(const std::string& appId, const std::string& userName) {
    Log::Info(Format("appid:{0} username:{1}", appId, userName));
    sdk->GoWechatApp(appId, userName);
}

bool SDKManager::IsShowYiDongMonth() {
    // A stored false is an answer too, so the platform is not asked again.
    if (!IsYiDong) IsYiDong = sdk->isShowMiguMonthGift();
    return *IsYiDong;
}

}  // namespace tuvo

/*
 * Maps the handler names that the native layer calls to methods or short lambdas, and forwards
 * what they bring. Logins go to `UserManager` and the server, payments to `Payments`,
 * advertisement results to `AdsManager`, and share and paste results to `EventBus`. A second after
 * its creation the object also tries to fetch the radio picture, for which the clock must be read
 * before the day's key is made.
 */
#include "platform/SDKHandler.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "economy/Payments.h"
#include "engine/storage/Records.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/services/UserService.h"
#include "platform/SDKManager.h"
#include "platform/WebPages.h"
#include "platform/ads/AdsManager.h"
#include "platform/promotions/RadioAdsManager.h"
#include "platform/promotions/WechatAdsManager.h"

namespace tuvo {
namespace {

void FirstIn() { Main::Instance->GameNetwork->UserService->FirstInGame(); }

}  // namespace

REGISTER_BEHAVIOUR(SDKHandler);

void SDKHandler::AdsBackInfo::Describe(Fields& fields) { fields.Add("senceName", senceName).Add("adsType", adsType); }

void SDKHandler::Describe(Fields& fields) {
    // The strings are the names that callers use, so renaming a method must leave its string as it
    // is. An empty lambda accepts a message and does nothing with it.
    fields.Handler("LoginSucCallBack", this, &SDKHandler::LoginSucCallBack)
        .Handler("LoginFailCallBack", [](const Args&) {})
        .Handler("NetWorkChangeCallBack", this, &SDKHandler::NetWorkChangeCallBack);
    fields.Handler("PaySuccCallBack", this, &SDKHandler::PaySuccCallBack)
        .Handler("PaySuccCallBack2", [](const Args& args) { Payments::PaySuccCallBack2(args[0].As<std::string>()); })
        .Handler("PayFailCallBack", [](const Args&) { Payments::PayFailCallBack(); })
        .Handler("RestoreSucCallBack",
                 [](const Args& args) { Payments::RestoreSucCallBack(args[0].As<std::string>()); })
        .Handler("RestoreDone", [](const Args&) {});
    fields.Handler("AdsCallback", this, &SDKHandler::AdsCallback)
        .Handler("IOSAdsDone", [](const Args&) { Main::Instance->AdsManager->IOSAdsDone(); })
        .Handler("IOSAdsFail", [](const Args&) { Main::Instance->AdsManager->IOSAdsFail(); })
        .Handler("DeleyTestAds",
                 [](const Args&) { Main::Instance->AdsManager->AndroidAdsDone(AdsManager::Banner_Room, "banners"); });
    fields.Handler("onShareResult", this, &SDKHandler::onShareResult)
        .Handler("PasteContent", this, &SDKHandler::PasteContent)
        .Handler("FeedbackCount", this, &SDKHandler::FeedbackCount)
        .Handler("WeChatInitData", this, &SDKHandler::WeChatInitData)
        .Handler("downloadSucCallback", this, &SDKHandler::downloadSucCallback)
        .Handler("DownloadFmImage", this, &SDKHandler::DownloadFmImage);
}

void SDKHandler::OnCreate() {
    Instance = this;
    Object().KeepAcrossScenes();
    CallLater("DownloadFmImage", 1, {this, &SDKHandler::DownloadFmImage});
}

void SDKHandler::LoginSucCallBack(const std::string& id) {
    // Stored before `FirstIn`, so that the server is entered with the id in place.
    Main::Instance->UserManager->SetUserId(id);
    FirstIn();
}

void SDKHandler::DelayLogin() { CallLater("FirstIn", 0.1f, &FirstIn); }

void SDKHandler::NetWorkChangeCallBack(const std::string& state) {
    // Any other state is ignored. On a usable network a player with an id uploads, while one
    // without repeats the device id request that `SDKManager::Init` makes.
    if (state != "wifi" && state != "mobile") return;
    if (Main::Instance->UserManager->HasUserId()) return Main::Instance->GameNetwork->UserService->UploadUserInfo();
    Main::Instance->SDKManager->GetDeviceID();
}

void SDKHandler::PaySuccCallBack() { Payments::PaySuccCallBack(); }

void SDKHandler::AdsCallback(const std::string& info) {
    const std::optional<AdsBackInfo> ad = Records::FromJson<AdsBackInfo>(info);
    // An empty scene name counts as unreadable, since `AndroidAdsDone` is told by that name which
    // advertisement is meant.
    if (!ad || ad->senceName.empty()) return Log::Warning("Unreadable advertisement report: " + info);
    Log::Info(ad->senceName + "," + ad->adsType);
    Main::Instance->AdsManager->AndroidAdsDone(ad->senceName, ad->adsType);
}

void SDKHandler::onShareResult(const std::string& state) {
    Main::Instance->EventBus->FireEvent(EventId::SDK_SHARE, state);
}
void SDKHandler::PasteContent(const std::string& str) {
    Main::Instance->EventBus->FireEvent(EventId::PASTE_CONTENT, str);
}

void SDKHandler::FeedbackCount(const std::string& num) {
    // A count of zero leaves the mark as it was; this handler never clears it.
    if (ParseInt(num) > 0) Main::Instance->SDKManager->SetUnreadFeedback(true);
}

void SDKHandler::WeChatInitData(const std::string& jsonData) {
    Log::Info("wechat init " + jsonData);
    // Data that does not parse goes no further than the log, and `SetInitData` is not called.
    if (const auto data = Records::FromJson<WechatInitData>(jsonData)) WechatAdsManager::Instance().SetInitData(*data);
}

void SDKHandler::downloadSucCallback(const std::string& url) { Log::Info("Downloaded " + url); }

void SDKHandler::DownloadFmImage() {
    // `DayKey` formats `now`, so the clock must be read first; otherwise the count would be looked
    // up under an older date.
    GetNow();
    // A day's count of 0 or 1 goes on, 2 or more stops. The clicked key must hold exactly 1; any
    // other value stops the fetch as well.
    if (UserPrefs::GetInt(DayKey()) > 1 || UserPrefs::GetInt(RadioAdsManager::DownloadClickedKey) != 1) return;
    WebPages::DownloadPicture(RadioAdsManager::imgurl(),
                              [](std::shared_ptr<Texture> picture) { RadioAdsManager::texture = picture; });
}

}  // namespace tuvo

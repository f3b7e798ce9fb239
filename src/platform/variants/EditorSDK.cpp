/*
 * Plays the part of the native side inside the process: a request that would normally be answered
 * later calls the matching SDKHandler callback before it returns. Analytics calls become log
 * lines, so no analytics object has to exist. Callers must therefore be ready for a callback that
 * arrives while their own request is still running.
 */
#include "platform/variants/EditorSDK.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/storage/Records.h"
#include "platform/SDKHandler.h"
#include "platform/UmengController.h"
#include "platform/ads/AdsManager.h"

namespace tuvo {

EditorSDK::EditorSDK() : FixedAnswers(PublishAttr().umeng_appkey, "m4399") {}

// The user id is set before DelayLogin, so the login finds it in place. The setting
// "editor.user_id" replaces the default and lets a developer play as another user.
void EditorSDK::GetDeviceId() {
    Main::Instance->UserManager->SetUserId(Settings::Get("editor.user_id", "1000200030"));
    SDKHandler::Instance->DelayLogin();
}

void EditorSDK::DoPay(int) { SDKHandler::Instance->PaySuccCallBack(); }

// AdsType is read at the moment of the call, so it has to be set before the advertisement is
// requested.
void EditorSDK::ShowAdsScene(const std::string& name) {
    SDKHandler::Instance->AdsCallback(Records::ToJson(SDKHandler::AdsBackInfo{name, AdsManager::AdsType}));
}

void EditorSDK::pasteContent() { SDKHandler::Instance->PasteContent("editor"); }
void EditorSDK::Download(const std::string& url) { SDKHandler::Instance->downloadSucCallback(url); }

void EditorSDK::UmengEvent(const std::string& ev) { Log::Info("event " + ev); }
void EditorSDK::StartLevel(MiniGameManager::Game game) { Log::Info("StartLevel " + UmengController::LevelName(game)); }
void EditorSDK::FinishLevel(MiniGameManager::Game game) {
    Log::Info("FinishLevel " + UmengController::LevelName(game));
}
void EditorSDK::FailLevel(MiniGameManager::Game game) { Log::Info("FailLevel " + UmengController::LevelName(game)); }
// The price comes first in the line: Pay(6, 60) logs "Pay 6 buy 60 diamond".
void EditorSDK::Pay(double cash, int diamond) { Log::Info(Format("Pay {} buy {} diamond", cash, diamond)); }
void EditorSDK::Pay(double cash, const std::string& item, int amount) {
    Log::Info(Format("Pay {} buy {} {}", cash, amount, item));
}
void EditorSDK::Buy(const std::string& item, int amount, double price) {
    Log::Info(Format("Buy {} buy {} {}", price, amount, item));
}
void EditorSDK::Use(const std::string& item, int amount, double price) {
    Log::Info(Format("Use {} use {} {}", price, amount, item));
}
void EditorSDK::ReflashPhoto(const std::string& path) { Log::Info("ReflashPhoto " + path); }

}  // namespace tuvo

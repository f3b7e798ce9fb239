/*
 * Shows the promotion's poster, fetching it if no earlier opening has, and turns a click into one
 * download request. The picture is kept in RadioAdsManager, so it outlives the window. The static
 * openUrl marks a request that is due, and OnApp_Resume uses it up.
 */
#include "platform/promotions/RadioAdsWindow.h"

#include "core/Main.h"
#include "economy/GiftManager.h"
#include "engine/widgets/Picture.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/WebPages.h"
#include "platform/promotions/RadioAdsManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(RadioAdsWindow);

void RadioAdsWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("texture", texture).Handler("RadioDownloadBtnClick", this, &RadioAdsWindow::RadioDownloadBtnClick);
}

void RadioAdsWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    Main::Instance->EventBus->AddListener(EventId::APP_RESUME, {this, &RadioAdsWindow::OnApp_Resume});
    RadioAdsManager::RadioAdsOpen = true;
    texture->Image = RadioAdsManager::texture;
    if (texture->Image) return;
    // The assignment runs from right to left, filling the shared cache first and then the widget.
    const auto show = [this](std::shared_ptr<Texture> picture) { texture->Image = RadioAdsManager::texture = picture; };
    WebPages::DownloadPicture(RadioAdsManager::imgurl(), {this, show});
}

void RadioAdsWindow::OnClose() {
    WindowBase::OnClose();
    RadioAdsManager::RadioAdsOpen = false;
}

void RadioAdsWindow::RadioDownloadBtnClick() {
    Main::Instance->EventBus->FireEvent(EventId::Pet_Hide_FM_Btn);
    Analytics::Report(UmengEvents::ev_down_vantfm);
    Close();
    Analytics::Report(UmengEvents::ev_fm_activity_get);
    openUrl = true;
    // Called directly, so the request goes out now instead of waiting for the next resume event.
    OnApp_Resume();
    UserPrefs::SetInt(RadioAdsManager::DownloadClickedKey, 1);
    UserPrefs::Save();
}

void RadioAdsWindow::OnApp_Resume() {
    Log::Info("恢复进入到Dorvaki");
    // The exchange clears the flag as it reads it, so later resumes do not ask again.
    if (!std::exchange(openUrl, false)) return;
    Log::Info("发起下载fm请求");
    Main::Instance->SDKManager->Download(GiftManager::DownloadFMURL());
}

}  // namespace tuvo

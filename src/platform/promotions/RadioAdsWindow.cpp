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
    RadioAdsManager::RadioAdsOpen = true;
    texture->Image = RadioAdsManager::texture;
    if (texture->Image) return;
    const auto show = [this](std::shared_ptr<Texture> picture) { texture->Image = RadioAdsManager::texture = picture; };
    WebPages::DownloadPicture(RadioAdsManager::imgurl(), {this, show});
}

void RadioAdsWindow::OnClose() {
    WindowBase::OnClose();
    RadioAdsManager::RadioAdsOpen = false;
}

void RadioAdsWindow::RadioDownloadBtnClick() {
    SDKManager& platform = *Main::Instance->SDKManager;
    Main::Instance->EventBus->FireEvent(EventId::Pet_Hide_FM_Btn);
    Analytics::Report(UmengEvents::ev_down_vantfm);
    Close();
    Analytics::Report(UmengEvents::ev_fm_activity_get);
    Log::Info("发起下载fm请求");
    platform.Download(GiftManager::DownloadFMURL());
    UserPrefs::SetInt(RadioAdsManager::DownloadClickedKey, 1);
    UserPrefs::Save();
}

}  // namespace tuvo

/*
 * Decides whether the radio promotion may appear, opens its window and presents the gift. The
 * opening counter is a static that is not stored, so it starts at 0 with each run.
 */
#include "platform/promotions/RadioAdsManager.h"

#include "core/Main.h"
#include "economy/GiftManager.h"
#include "economy/ItemId.h"
#include "net/messages/Common.h"
#include "platform/SDKManager.h"
#include "platform/WebPages.h"
#include "progression/rewards/ExRewardWindow.h"
#include "ui/WindowManager.h"

namespace tuvo {

std::string RadioAdsManager::imgurl() { return WebPages::Url("/tuvo/fm/fm_2.png"); }

bool RadioAdsManager::CanRadioAdsShow() {
    return Main::Instance->SDKManager->isShowVantrelFM() && !Main::Instance->GiftManager->IsClickdeFmDownloaded() &&
           OpenWindowTimes == 0;
}

// Does not ask CanRadioAdsShow itself, so the caller has to. The first call makes that answer
// false until the game restarts.
void RadioAdsManager::ShowRadioAdsWindow() {
    ++OpenWindowTimes;
    WindowManager::OpenWindow(WindowType::RadioAdsWindow);
}

void RadioAdsManager::RadioAdsDownloadSuccess() {
    const std::vector<Cmd::ExchangeItem> gift{
        {ItemId::Diamond, 1000}, {ItemId::Coin, 10000}, {ItemId::EnergyPotion, 10}};
    ExRewardWindow::Show({gift, Callback([] { Log::Info("关闭领取电台奖励页面"); }), "pet"});
}

}  // namespace tuvo

/*
 * Shows the link's QR code and the coins earned through it, and passes the share button on to
 * ShareManager. The code is drawn once per opening. The numbers are read from ShareManager's
 * counters, and SetData calls ShowCounts again when they change under an open window.
 */
#include "platform/share/ShareWindow.h"

#include "core/Main.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "platform/Analytics.h"
#include "platform/share/ShareManager.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ShareWindow);

void ShareWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("TodayLabel", TodayLabel).Add("AllLabel", AllLabel).Add("Texture", Texture);
    fields.Handler("ShareButton", this, &ShareWindow::ShareButton).Handler("CloseBtn", this, &ShareWindow::CloseBtn);
}

void ShareWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    const ShareManager& share = *Main::Instance->ShareManager;
    Texture->Image = share.GetEncodeTexture();
    ShowCounts();
}

void ShareWindow::ShowCounts() {
    const ShareManager& share = *Main::Instance->ShareManager;
    // Widened before multiplying, because a large counter times 10 would overflow an int.
    AllLabel->SetNumber(std::int64_t(share.AllTimes) * ShareManager::CoinsPerVisitor);
    TodayLabel->SetNumber(std::int64_t(share.DayTimes) * ShareManager::CoinsPerVisitor);
}

void ShareWindow::ShareButton() {
    Analytics::Report(UmengEvents::ev_sharebtn_1044);
    Main::Instance->ShareManager->ShareBtn();
}

void ShareWindow::CloseBtn() {
    Close();
    // The main window may not exist at this point, so the banner comes back only if it does.
    if (MainWindow::Instance) MainWindow::Instance->ShowBannerAds();
}

}  // namespace tuvo

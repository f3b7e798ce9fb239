/*
 * Asks the AdsManager for interludes and box awards on behalf of the rooms.
 */
#include "rooms/RoomAds.h"

#include "core/Main.h"
#include "net/messages/Common.h"
#include "progression/guide/GuideManager.h"
#include "ui/WindowManager.h"

namespace tuvo {

void ShowInterlude(AdsManager::AndroidAdsType placement) {
    AdsManager& ads = *Main::Instance->AdsManager;
    if (!GuideManager::Instance().IsGuiding() && ads.CanShowNewAds(placement))
        ads.ShowAndroidNewAds(placement, nullptr);
}

void AwardBox(int dropTable, AdsManager::AndroidAdsType placement) {
    AdsManager& ads = *Main::Instance->AdsManager;
    // The roll has to come before the window opens, since DropItem is read for the window
    // afterwards.
    ads.GetBoxAward(dropTable);
    WindowManager::OpenWindow(WindowType::VisitAwardWindow, {ads.DropItem, dropTable, placement});
}

}  // namespace tuvo

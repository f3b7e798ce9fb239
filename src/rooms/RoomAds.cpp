#include "rooms/RoomAds.h"

#include "rooms/PetCare.h"
#include "ui/WindowManager.h"

namespace tuvo {

void ShowInterlude(AdsManager::AndroidAdsType placement) {
    AdsManager& ads = *Main::Instance->AdsManager;
    if (!PetCare::IsGuiding() && ads.CanShowNewAds(placement)) ads.ShowAndroidNewAds(placement, nullptr);
}

void AwardBox(int dropTable, AdsManager::AndroidAdsType placement) {
    AdsManager& ads = *Main::Instance->AdsManager;
    ads.GetBoxAward(dropTable);
    WindowManager::OpenWindow(WindowType::VisitAwardWindow, {ads.DropItem, dropTable, placement});
}

}  // namespace tuvo

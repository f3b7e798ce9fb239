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
    ads.GetBoxAward(dropTable);
    if (Resources::Exists("UI/VisitWindow/VisitAwardWindow")) {
        WindowManager::OpenWindow(WindowType::VisitAwardWindow, {ads.DropItem, dropTable, placement});
        return;
    }
    // TODO(social): the box's own window comes with the visits; until then the plain reward window stands in.
    Cmd::ExchangeItem award;
    award.id = ads.DropItem.ID;
    award.num = ads.DropItem.Num;
    WindowManager::OpenWindow(WindowType::ExRewardWin, {std::vector{award}});
}

}  // namespace tuvo

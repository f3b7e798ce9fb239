/*
 * Lists the seeds of the table, relays taps with the seed's id, and slides in and out by one
 * tween. The item views are built in OnCreate and kept; an opening just refreshes their locks and
 * advertisement buttons. AnimateAndClose sets m_leaving and plays the tween backwards, the tween's
 * end closes the window, and OnClose tells the listeners that the shop was left.
 */
#include "farm/fields/windows/FarmSeedShopWindow.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "economy/GiftManager.h"
#include "engine/tween/Tweens.h"
#include "farm/FarmRules.h"
#include "farm/fields/FarmManager.h"
#include "farm/fields/windows/FarmSeedItemView.h"
#include "framework/EventBus.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "progression/guide/GuideManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FarmSeedShopWindow);

void FarmSeedShopWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("SeedViewTable", SeedViewTable).Add("SeedTemplate", SeedTemplate).Add("TweenShowUp", TweenShowUp);
    fields.Handler("AnimateAndClose", this, &FarmSeedShopWindow::AnimateAndClose);
    fields.Handler("OnCoinClick", [](const Args&) { Main::Instance->GiftManager->OpenCoinShop(); });
    fields.Handler("OnDiamondClick", [](const Args&) { Main::Instance->GiftManager->OpenDiamondGift(); });
}

// The grid fills its left column first, so every second seed comes first and the shop reads row by row.
void FarmSeedShopWindow::OnCreate() {
    WindowBase::OnCreate();
    const auto& seeds = Main::Instance->TableManager->GetTable<FarmSeedTable>();
    for (const int column : {0, 1}) {
        // With five seeds the order is 0, 2, 4 and then 1, 3.
        for (int row = column; row < seeds.Count(); row += 2) {
            const Ref<FarmSeedItemView> view = SeedTemplate->Clone(SeedViewTable)->Get<FarmSeedItemView>();
            view->Show(seeds.begin()[row]);
            view->OnSeedClick.Add([this](int id) {
                // Taps during the slide out are dropped, so nothing is sown from a shop that is
                // leaving.
                if (!m_leaving) OnSeedItemClick(id);
            });
            view->OnAdsClick.Add([this](int id) {
                if (!m_leaving) OnAdsSeedItemClick(id);
            });
            mSeedItemViews.push_back(view);
        }
    }
    // The tween also finishes after sliding in; m_leaving tells the two ends apart.
    TweenShowUp->Finished.Add({this, [this] {
                                   if (m_leaving) Close();
                               }});
}

void FarmSeedShopWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    UpdateViews();
    // The shop may stay open through a level-up, as one from a partner's reward: the seeds of the new level open.
    Main::Instance->EventBus->AddListener(EventId::XP_CHANGE, {this, &FarmSeedShopWindow::UpdateLocks});
    Main::Instance->FarmManager->mPlaySeedSound = false;
    // The last slide out may have left this true. It is cleared before the tween starts, or the
    // end of the slide in would close the shop.
    m_leaving = false;
    TweenShowUp->Restart();
}

void FarmSeedShopWindow::OnClose() {
    WindowBase::OnClose();
    Main::Instance->EventBus->RemoveListener(EventId::XP_CHANGE, {this, &FarmSeedShopWindow::UpdateLocks});
    OnExitFromSeedShop();
}

void FarmSeedShopWindow::UpdateViews() {
    const bool adsReady = Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::JieSuoZhongZi);
    // Outside the loop, so one refresh makes at most one report, however many seeds are locked.
    if (adsReady) Analytics::Report(UmengEvents::ev_jiesuozhongzi_show);
    for (const Ref<FarmSeedItemView>& view : mSeedItemViews) {
        view->UpdateLock(FarmRules::PlayerLevel());
        // Until the whole guide is done, the advertisement buttons are left as they are.
        if (GuideManager::Instance().IsFinishAll()) view->UpdateAdsUI(adsReady);
    }
}

void FarmSeedShopWindow::UpdateLocks() {
    for (const Ref<FarmSeedItemView>& view : mSeedItemViews) view->UpdateLock(FarmRules::PlayerLevel());
}

void FarmSeedShopWindow::AnimateAndClose() {
    m_leaving = true;
    TweenShowUp->PlayReverse();
}

}  // namespace tuvo

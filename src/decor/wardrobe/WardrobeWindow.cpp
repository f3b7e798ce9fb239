/*
 * Shows the wardrobe's buttons, banner and advertisement offer, and keeps them in step with the
 * edit controller. Selection, purchase and gift events arrive through the listeners added in
 * OnCreate and lead to a refresh. The outfit on offer is held in m_offered, and the claim button
 * is visible only while that is set. RefreshLingQuFuZhuangObj decides on the offer, and TakeOffer
 * ends it for the state, for OnActive and for OnClose.
 */
#include "decor/wardrobe/WardrobeWindow.h"

#include "core/Main.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "economy/GiftManager.h"
#include "engine/widgets/Widget.h"
#include "framework/EventBus.h"
#include "framework/GameLog.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/BannerAdsController.h"
#include "ui/helpers/ScreenAdapter.h"

namespace tuvo {
namespace {

constexpr const char* BannerPlacement = "banner_wardrobe";

void LogGarment(const AddOnItem& addOn) {
    GameLog::Debug("衣柜: ID:{0} bought:{1} buy:{2} endbaled:{3} matpath:{4} name:{5} 分类:{6}", addOn.Id(),
                   addOn.IsBought(), addOn.IsBuy(), addOn.IsEnabled(), addOn.MaterialPath(), addOn.Name(),
                   addOn.Category());
}

}  // namespace

REGISTER_BEHAVIOUR(WardrobeWindow);

void WardrobeWindow::Describe(Fields& fields) {
    EditWindow::Describe(fields);
    fields.Add("GunBtnObj", GunBtnObj).Add("ShuaiBtnObj", ShuaiBtnObj).Add("MonthBtnObj", MonthBtnObj);
    fields.Add("TopContainer", TopContainer).Add("CategoryContainer", CategoryContainer);
    fields.Add("adsController", adsController).Add("LingQuFuZhuangObj", LingQuFuZhuangObj);
}

EditController<WardrobeItem, WardrobeItemCategory>& WardrobeWindow::EditController() const {
    return *Main::Instance->WardrobeEditController;
}

void WardrobeWindow::OnCreate() {
    EditWindow::OnCreate();
    ScreenAdapter::Instance->ChangeTopAchor(TopContainer, 0);
    ScreenAdapter::Instance->ChangeBottomAchor(CategoryContainer);
    Main::Instance->EventBus->AddListener(EventId::WARDROBE_GIFT_CHANGE, {this, &WardrobeWindow::UpdateView});

    WardrobeEditController& controller = *Main::Instance->WardrobeEditController;
    controller.OnSlotsUpdated.Add({this, &WardrobeWindow::HandleOnSelected});
    controller.OnAddOnSelected.Add({this, &WardrobeWindow::RefreshLingQuFuZhuangObj});
    // A purchase needs the same refresh as a selection, because a bought item can no longer be
    // claimed.
    controller.OnAddOnBought.Add({this, &WardrobeWindow::RefreshLingQuFuZhuangObj});
}

void WardrobeWindow::OnOpen(const Args& args) {
    EditWindow::OnOpen(args);
    UpdateView();
    ShowAds();
}

// A pack, the treasure chest or the shop over this window may have brought the very outfit that is on show, which
// then must offer its switch, never its price again.
void WardrobeWindow::OnActive() {
    EditWindow::OnActive();
    HandleOnSelected(EditController().GetSelectedItem());
    // The offer is stored rather than worked out on each use, so it is checked again when the
    // window comes back to the front.
    if (m_offered && m_offered->IsBought()) TakeOffer();
}

void WardrobeWindow::OnClose() {
    EditWindow::OnClose();
    // The result is dropped on purpose: the call is made to clear the offer and hide its button.
    TakeOffer();
    HideAds();
}

void WardrobeWindow::UpdateView() {
    const bool gunForSale = !Main::Instance->GiftManager->IsBought(GunGift);
    const bool shuaiForSale = !Main::Instance->GiftManager->IsBought(ShuaiGift);
    GunBtnObj->Object().SetActive(gunForSale);
    ShuaiBtnObj->Object().SetActive(shuaiForSale);
    // With the upper pack sold, the remaining button moves into its place, so no gap is left. The
    // offsets are copied from the other button and not shifted, so repeated updates give the same
    // position.
    if (shuaiForSale && !gunForSale) ShuaiBtnObj->SetVerticalOffsets(GunBtnObj->BottomOffset(), GunBtnObj->TopOffset());
    MonthBtnObj->SetActive(Main::Instance->SDKManager->IsShowMonth() ||
                           Main::Instance->SDKManager->IsShowYiDongMonth());
    // A pack may have brought the very outfit that is being tried on.
    HandleOnSelected(EditController().GetSelectedItem());
}

// A claim needs a garment of one of the four kinds, not a costume or a fur, that is not bought,
// has already failed to be bought, and has an advertisement ready. A tie on sale thus qualifies
// only after a purchase attempt fell short. The null test must stay first, as the others read the
// item.
bool WardrobeWindow::CanClaim(const Item& item) const {
    return item && WardrobeItemCategory::Costume->IncludesSubCategory(item->Category) && !item->AddOn->IsBought() &&
           TryBuyFailedSuitIDList.contains(item->AddOn->Id()) &&
           Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::LingQuFuZhuang);
}

void WardrobeWindow::RefreshLingQuFuZhuangObj() {
    const Item item = EditController().GetSelectedItem();
    if (item && item->AddOn) LogGarment(*item->AddOn);
    // Sets the offer afresh each time, so browsing on to an item that does not qualify withdraws
    // the previous one.
    m_offered = CanClaim(item) ? item->AddOn : nullptr;
    LingQuFuZhuangObj->SetActive(m_offered != nullptr);
    if (!m_offered) return;
    // Reached only with an offer on show, so the two events count offers and not refreshes.
    Analytics::Report(UmengEvents::ev_button_shiyijian_ads_showup);
    Analytics::Report(UmengEvents::ev_mianfeihuoqufuzhuang_show);
}

AddOnPtr WardrobeWindow::TakeOffer() {
    LingQuFuZhuangObj->SetActive(false);
    // Hands over the offer and leaves null behind in one step, so it can be taken only once.
    return std::exchange(m_offered, nullptr);
}

void WardrobeWindow::ShowAds() {
    // The window's own advertisements depend on this switch, while the banner is requested in
    // either case. HideAds withdraws only the banner.
    if (Main::Instance->AdsManager->IsAdsOn()) adsController->ShowAds();
    Main::Instance->AdsManager->ShowBannerAds(BannerPlacement, {});
}

void WardrobeWindow::HideAds() { Main::Instance->AdsManager->HideBannerAds(BannerPlacement); }

}  // namespace tuvo

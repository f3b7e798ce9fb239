#include "economy/gifts/UnlockWindows.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/addons/PlayEffectManager.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "economy/Payments.h"
#include "economy/PetOnceLockManager.h"
#include "economy/SDKProduct.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PetOnceLockWindow);
REGISTER_BEHAVIOUR(UnLockAllWindow);
REGISTER_BEHAVIOUR(OneLockWindow);
REGISTER_BEHAVIOUR(ItemLockedWindow);

void PetOnceLockWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("TitleLabel", TitleLabel).Add("ContextLabel", ContextLabel).Add("ActionBtnLabel", ActionBtnLabel);
    fields.Add("AdsBtnObj", AdsBtnObj);
    fields.Handler("BuyBtnClick", [this](const Args&) { Run(OnBuyBtnClicked); })
        .Handler("AdsBtnClick", [this](const Args&) { Run(OnAdsBtnClicked); })
        .Handler("CloseBtnClick", this, &PetOnceLockWindow::CloseBtnClick);
}

void PetOnceLockWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    TitleLabel->SetText(args[0].As<std::string>());
    ContextLabel->SetText(args[1].As<std::string>());
    OnBuyBtnClicked = args[2].As<Callback>();
    OnCliseBtnAction = args[3].Or(Callback());
    OnAdsBtnClicked = args[4].Or(Callback());
    LayOut(OnAdsBtnClicked && Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::JieSuoTuDi));
}

void PetOnceLockWindow::OnClose() {
    WindowBase::OnClose();
    Main::Instance->EventBus->RemoveListener(EventId::Pet_Once_Lock_Window_Close, {this, &WindowBase::Close});
    OnBuyBtnClicked = OnAdsBtnClicked = {};
}

// The two buttons lie in a centred grid.
void PetOnceLockWindow::LayOut(bool withAds) {
    if (withAds && !AdsBtnObj->ActiveSelf()) Analytics::Report(UmengEvents::ev_jiesuotudi_show);
    AdsBtnObj->SetActive(withAds);
    ActionBtnLabel->SetText(withAds ? "金币解锁" : "一键解锁");
}

// The window stays until its caller reports the unlock done.
void PetOnceLockWindow::Run(const Callback& action) {
    AudioManager::PlayClick();
    Main::Instance->EventBus->AddListener(EventId::Pet_Once_Lock_Window_Close, {this, &WindowBase::Close});
    action();
}

void PetOnceLockWindow::CloseBtnClick() {
    Close();
    OnCliseBtnAction();
}

void UnLockAllWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("BuyLabel", BuyLabel).Add("PriceLabel", PriceLabel);
    fields.Handler("BuyButtonCLick", this, &UnLockAllWindow::BuyButtonCLick);
}

void UnLockAllWindow::OnCreate() {
    WindowBase::OnCreate();
    BuyLabel->SetText("购买解锁所有");
    PriceLabel->SetNumber(PetOnceLockManager::UnlockAllPrice);
}

void UnLockAllWindow::BuyButtonCLick() { PetOnceLockManager::Instance().OnUnlockAllCallback(this); }

void OneLockWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("PriceLabel", PriceLabel).Add("TipLabel", TipLabel).Add("ItemIcon", ItemIcon);
    fields.Handler("BuyBtnClick", this, &OneLockWindow::BuyBtnClick);
}

void OneLockWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    m_item = args[0].Is<AddOnPtr>() ? args[0].As<AddOnPtr>() : nullptr;
    ItemIcon->SetSpriteName(m_item ? m_item->Icon() : "");
    const std::string price = SDKProduct::PriceText(SDKProduct::BuyAnyCloth);
    TipLabel->SetText(Format("花费{}购买直接解锁装扮", price));
    PriceLabel->SetText(price + Main::Instance->SDKManager->AddBuyString());
}

void OneLockWindow::BuyBtnClick() {
    // Reached while the offer stood, the item's level leaves nothing to pay for: it has its own price now.
    if (m_item && Main::Instance->AddOnManager->IsAddOnUnlockedInLevel(m_item, Main::Instance->MainGameLogic->Level()))
        return Close();
    Payments::StartForOutfit(m_item ? m_item->Id() : 0, {this, &OneLockWindow::BuyCallBack});
}

void OneLockWindow::BuyCallBack(const Value& data) {
    if (Payments::Finish({this, &OneLockWindow::BuyCallBack}, data) != SDKProduct::BuyAnyCloth) return;
    Close();
    WardrobeEditController& wardrobe = *Main::Instance->WardrobeEditController;
    wardrobe.UnlockingSelectedItem(true);
    if (const AddOnPtr bought = wardrobe.GetCurBuyItem()) PlayEffectManager::PlayBuyEffect(bought);
}

void ItemLockedWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("LockTipLabel", LockTipLabel).Add("ItemIcon", ItemIcon).Add("BuyBtn", BuyBtn);
}

void ItemLockedWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    const auto item = args[0].As<AddOnPtr>();
    LockTipLabel->SetNumber(item->UnlockLevel());
    ItemIcon->SetSpriteName(item->Icon());
    BuyBtn->SetPriceForItem(item);
}

}  // namespace tuvo

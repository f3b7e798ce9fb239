/*
 * Holds the windows that offer to open locked things early, for coins, an advertisement or real
 * money. PetOnceLockWindow runs actions supplied by its caller, UnLockAllWindow hands over to
 * PetOnceLockManager, OneLockWindow pays through Payments, and ItemLockedWindow leaves the price
 * to its button. All but UnLockAllWindow listen for XP_CHANGE while open and close themselves once
 * the level has made the offer pointless.
 */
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
namespace {

// The pet may reach an item's level while the offer to unlock it early stands, as a sleeping pet does.
bool OpenByLevel(const AddOnPtr& item) {
    // No item counts as not open, so callers need not test for null.
    return item && Main::Instance->AddOnManager->IsAddOnUnlockedInLevel(item, Main::Instance->MainGameLogic->Level());
}

}  // namespace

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
    // The arguments are, in order, title, text, buy action, close action and advertisement action.
    // The last two may be left out.
    TitleLabel->SetText(args[0].As<std::string>());
    ContextLabel->SetText(args[1].As<std::string>());
    OnBuyBtnClicked = args[2].As<Callback>();
    OnCliseBtnAction = args[3].Or(Callback());
    OnAdsBtnClicked = args[4].Or(Callback());
    // The advertisement button needs both an action from the caller and an advertisement that can
    // be shown now.
    LayOut(OnAdsBtnClicked && Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::JieSuoTuDi));
    Main::Instance->EventBus->AddListener(EventId::XP_CHANGE, {this, &PetOnceLockWindow::CloseIfReachedByLevel});
}

void PetOnceLockWindow::OnClose() {
    WindowBase::OnClose();
    Main::Instance->EventBus->RemoveListener(EventId::XP_CHANGE, {this, &PetOnceLockWindow::CloseIfReachedByLevel});
    // Added in Run, not in OnOpen, and so present only if one of the buttons was pressed.
    Main::Instance->EventBus->RemoveListener(EventId::Pet_Once_Lock_Window_Close, {this, &WindowBase::Close});
    // Releases what the actions hold on to. OnCliseBtnAction is left alone because CloseBtnClick
    // calls it after Close.
    OnBuyBtnClicked = OnAdsBtnClicked = {};
}

// The two buttons lie in a centred grid.
void PetOnceLockWindow::LayOut(bool withAds) {
    // Reported only when the button goes from hidden to shown, so this must precede SetActive.
    if (withAds && !AdsBtnObj->ActiveSelf()) Analytics::Report(UmengEvents::ev_jiesuotudi_show);
    AdsBtnObj->SetActive(withAds);
    ActionBtnLabel->SetText(withAds ? "金币解锁" : "一键解锁");
}

// The window stays until its caller reports the unlock done.
void PetOnceLockWindow::Run(const Callback& action) {
    AudioManager::PlayClick();
    // Registered before the action runs, so that an action which finishes at once and fires the
    // event still closes the window.
    Main::Instance->EventBus->AddListener(EventId::Pet_Once_Lock_Window_Close, {this, &WindowBase::Close});
    action();
}

// What the level has opened while the offer stood needs no offer.
void PetOnceLockWindow::CloseIfReachedByLevel() {
    if (PetOnceLockManager::Instance().OfferReachedByLevel()) Close();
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
    // The price is a constant of the manager, so setting it once at creation is enough.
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
    // The item is optional. Without it the icon is blank, the window does not close by level, and
    // the payment is started for item 0.
    m_item = args[0].Is<AddOnPtr>() ? args[0].As<AddOnPtr>() : nullptr;
    ItemIcon->SetSpriteName(m_item ? m_item->Icon() : "");
    const std::string price = SDKProduct::PriceText(SDKProduct::BuyAnyCloth);
    TipLabel->SetText(Format("花费{}购买直接解锁装扮", price));
    PriceLabel->SetText(price + Main::Instance->SDKManager->AddBuyString());
    m_paying = false;
    Main::Instance->EventBus->AddListener(EventId::XP_CHANGE, {this, &OneLockWindow::CloseIfOpenByLevel});
}

void OneLockWindow::OnClose() {
    WindowBase::OnClose();
    Main::Instance->EventBus->RemoveListener(EventId::XP_CHANGE, {this, &OneLockWindow::CloseIfOpenByLevel});
}

// An offer for what the level has opened goes; the item has its own price now.
void OneLockWindow::CloseIfOpenByLevel() {
    // During a payment the window stays, even if the level is reached meanwhile, so that
    // BuyCallBack finds it open. If that payment fails, the next press notices the level and
    // closes the window without charging.
    if (!m_paying && OpenByLevel(m_item)) Close();
}

void OneLockWindow::BuyBtnClick() {
    if (OpenByLevel(m_item)) return Close();
    // Set before the payment starts, because a callback that came at once would clear it; setting
    // it afterwards would leave the window marked as paying.
    m_paying = true;
    Payments::StartForOutfit(m_item ? m_item->Id() : 0, {this, &OneLockWindow::BuyCallBack});
}

void OneLockWindow::BuyCallBack(const Value& data) {
    m_paying = false;
    // Any other result, 0 included, leaves the offer standing.
    if (Payments::Finish({this, &OneLockWindow::BuyCallBack}, data) != SDKProduct::BuyAnyCloth) return;
    Close();
    WardrobeEditController& wardrobe = *Main::Instance->WardrobeEditController;
    wardrobe.UnlockingSelectedItem(true);
    // The wardrobe may have no current item to buy; then the unlock goes without the effect.
    if (const AddOnPtr bought = wardrobe.GetCurBuyItem()) PlayEffectManager::PlayBuyEffect(bought);
}

void ItemLockedWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("LockTipLabel", LockTipLabel).Add("ItemIcon", ItemIcon).Add("BuyBtn", BuyBtn);
}

void ItemLockedWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Unlike in OneLockWindow, an item is required here: its level and icon are read straight
    // away.
    m_item = args[0].As<AddOnPtr>();
    LockTipLabel->SetNumber(m_item->UnlockLevel());
    ItemIcon->SetSpriteName(m_item->Icon());
    BuyBtn->SetPriceForItem(m_item);
    Main::Instance->EventBus->AddListener(EventId::XP_CHANGE, {this, &ItemLockedWindow::CloseIfOpenByLevel});
}

void ItemLockedWindow::OnClose() {
    WindowBase::OnClose();
    Main::Instance->EventBus->RemoveListener(EventId::XP_CHANGE, {this, &ItemLockedWindow::CloseIfOpenByLevel});
}

void ItemLockedWindow::CloseIfOpenByLevel() {
    if (OpenByLevel(m_item)) Close();
}

}  // namespace tuvo

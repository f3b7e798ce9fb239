/*
 * Runs the window that sells one gift package at a time, chosen by the product id given on
 * opening. The Offers table ties products to their labels and drives the binding, the price texts
 * and the reset of the buttons. A press on the button takes one of three ways: claiming a running
 * subscription, getting the summoning pass for diamonds or an advertisement, or a payment that
 * ends in BuyCallBack. m_shownRunning and m_stateWhenOpenUI remember what the player was shown, so
 * that a press is judged against that as well as the present state.
 */
#include "economy/gifts/GiftWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "economy/GiftManager.h"
#include "economy/Payments.h"
#include "economy/SDKProduct.h"
#include "framework/EventBus.h"
#include "framework/util/SceneObjectUtils.h"
#include "net/ServiceTime.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/UmengController.h"
#include "platform/ads/AdsManager.h"
#include "rooms/kitchen/FoodUIController.h"
#include "world/roles/PetRoleManager.h"
#include "world/ui/PetWindow.h"

namespace tuvo {
namespace {

// A panel's two labels, where it has them, and the words around its price.
struct Offer {
    int Product;
    // Null where the panel has no such label. Every loop over the table must test for that before
    // it touches the label maps.
    const char* PriceLabel;
    const char* ButtonLabel;
    // The braces take the price with its unit: GiftNew, whose text is "{}" alone, reads "0.1元",
    // and the default would put "仅需" before it.
    const char* PriceText = "仅需{}";
    const char* ButtonText = "购买";
};

constexpr Offer Offers[] = {
    {SDKProduct::Diamond500, "DiamondPriceLabel", nullptr},
    {SDKProduct::GiftVip, "VipPriceLabel", "VIPBtnPriceLabel"},
    {SDKProduct::GiftNew, "NewPriceLabel", "NewBtnPriceLabel", "{}"},
    {SDKProduct::GiftGrow, "GrowPriceLabel", "GrowBtnPriceLabel"},
    {SDKProduct::GiftGunGun, "GunPriceLabel", "GunBtnPriceLabel"},
    {SDKProduct::GiftShuai, "ShuaiPriceLabel", "ShuaiBtnPriceLabel"},
    {SDKProduct::GiftWeekDiamond, "DiamondWeelPriceLabel", "WeekDiamongBtnPriceLabel"},
    {SDKProduct::GiftWeekGold, "GoldWeekPriceLabel", "WeekGoldBtnPriceLabel"},
    {SDKProduct::GiftMonth, "MonthCostLabel", "MonthPriceLabel"},
    {SDKProduct::GiftAllRole, nullptr, "AllRolePriceLabel"},
    {SDKProduct::Giftjidi, "TzbPricelabel", "TzbBtnPriceLabel", "{}/月", "立即订购"},
    {SDKProduct::GiftjidiPet, "PetMonthPriceLabel", "PetBtnMonthPriceLabel", "{}/月", "立即订购"},
    {SDKProduct::GiftEnergy, "QJYPriceLabel", "QJYBtnPriceLabel"},
};

constexpr auto SummonAd = AdsManager::AndroidAdsType::ZhaoHuanHuoBan;
constexpr int SummonDiamonds = 50;
constexpr int SummonRestSeconds = 600;

// Claim is empty unless the product is a subscription, so test Running before calling it.
struct Subscription {
    bool Running = false;
    bool ClaimedToday = false;
    std::function<void()> Claim = {};
};

// Never running for a product that is no subscription.
Subscription SubscriptionOf(int product) {
    GiftManager& gifts = *Main::Instance->GiftManager;
    switch (product) {
        case SDKProduct::GiftMonth: return {gifts.IsBuyMonth(), gifts.IsGetMonth(), [&] { gifts.GetMonthGift(); }};
        case SDKProduct::Giftjidi:
            return {gifts.IsBuyMonthJidi(), gifts.IsGetMonthJidi(), [&] { gifts.GetMonthGiftJidi(true); }};
        case SDKProduct::GiftjidiPet:
            return {gifts.IsBuyPetJidi(), gifts.IsGetPetJidi(), [&] { gifts.GetPetGiftJidi(true); }};
        default: return {};
    }
}

// The product must be in Offers, since the search result is used unchecked. ChangeMonthLabel asks
// only for a subscription that was running, and all three of those are listed.
const Offer& OfferOf(int product) { return *std::ranges::find(Offers, product, &Offer::Product); }

void ReportSummon(const std::string& analyticsEvent, const std::string& step) {
    Analytics::Report(analyticsEvent);
    Log::Info("Umeng zhaohuanhuoban." + step);
}

}  // namespace

REGISTER_BEHAVIOUR(GiftWindow);

void GiftWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    for (const Offer& offer : Offers) {
        // The index creates the map entry that the field is bound to. A std::map keeps references
        // to its entries valid while later ones are added, which a vector would not.
        if (offer.PriceLabel) fields.Add(offer.PriceLabel, m_priceLabels[offer.Product]);
        if (offer.ButtonLabel) fields.Add(offer.ButtonLabel, m_buttonLabels[offer.Product]);
    }
    fields.Add("GiftProduct", GiftProduct).Add("MonthDesPanel", MonthDesPanel).Add("_700023Diamond", _700023Diamond);
    fields.Add("PetMonthNotBuy", PetMonthNotBuy).Add("PetMonthBought", PetMonthBought);
    fields.Add("CurrentPrices", CurrentPrices).Add("ActivityPrices", ActivityPrices);
    fields.Handler("BtnBuyClick", this, &GiftWindow::BtnBuyClick)
        .Handler("MonthDesClick", [this](const Args&) { MonthDesPanel->SetActive(true); })
        .Handler("MonthCloseClick", [this](const Args&) { MonthDesPanel->SetActive(false); });
}

void GiftWindow::OnCreate() {
    WindowBase::OnCreate();
    for (const Offer& offer : Offers) {
        if (!offer.PriceLabel) continue;
        // Prices come from the constant catalogue, so they are written once. The button texts
        // change with use and are reset at every opening.
        m_priceLabels[offer.Product]->SetText(Format(offer.PriceText, SDKProduct::PriceText(offer.Product)));
    }
}

void GiftWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    m_CurrentShowGift = args[0].As<int>();
    ShownPanel()->SetActive(true);

    // Exactly one of the two groups of price objects is visible, depending on whether the channel
    // promotion is on.
    const bool promotion = Main::Instance->SDKManager->isShowChannelPop();
    SceneObjectUtils::SetAllActive(CurrentPrices, !promotion);
    SceneObjectUtils::SetAllActive(ActivityPrices, promotion);
    // An earlier opening may have left "领取" or a diamond price on a button. This must come before
    // ChangeMonthLabel and AndroidUI, which write over the plain text where needed.
    for (const Offer& offer : Offers) {
        if (offer.ButtonLabel) m_buttonLabels[offer.Product]->SetText(offer.ButtonText);
    }
    // A true left over from the previous gift would make ChangeMonthLabel take this one for a
    // subscription that has just ended.
    m_shownRunning = false;
    ChangeMonthLabel();
    MonthDesPanel->SetActive(false);
    AndroidUI();
    // A subscription claimed today may be claimed again once the day ends with the window open.
    Main::Instance->EventBus->AddListener(EventId::NEW_DAY, {this, &GiftWindow::ChangeMonthLabel});
}

void GiftWindow::OnClose() {
    WindowBase::OnClose();
    // The timer would otherwise still call ChangeMonthLabel after the window has closed.
    CancelCall("SubscriptionEnds");
    Main::Instance->EventBus->RemoveListener(EventId::NEW_DAY, {this, &GiftWindow::ChangeMonthLabel});
    Main::Instance->GiftManager->CloseGiftWindow();
    if (const Ref<SceneObject> panel = ShownPanel()) panel->SetActive(false);
    Main::Instance->EventBus->FireEvent(EventId::GIFT_WIN_CLOSE);
    FoodUIController::RefreshKitchen();
}

Ref<SceneObject> GiftWindow::ShownPanel() const { return GiftProduct->Find(std::to_string(m_CurrentShowGift)); }

// A subscription that ends while the window is open is offered for sale again then, not at the next opening.
void GiftWindow::ChangeMonthLabel() {
    const Subscription subscription = SubscriptionOf(m_CurrentShowGift);
    // Only the change from running to ended restores the sale text; a product that was not running
    // keeps the text it has.
    if (m_shownRunning && !subscription.Running) {
        m_buttonLabels[m_CurrentShowGift]->SetText(OfferOf(m_CurrentShowGift).ButtonText);
    }
    m_shownRunning = subscription.Running;
    // This method is reached from opening, a new day, the button and its own timer. Dropping the
    // earlier call first keeps a single one pending.
    CancelCall("SubscriptionEnds");
    if (subscription.Running) {
        m_buttonLabels[m_CurrentShowGift]->SetText(subscription.ClaimedToday ? "已领取" : "领取");
        const double left =
            (Main::Instance->GiftManager->RunsUntil(m_CurrentShowGift) - ServiceTime::CurTime()).TotalSeconds();
        // With 30 seconds left the call comes after 30.1, just past the end, so that the
        // subscription then counts as over. Should it still be running, the method simply
        // schedules itself again.
        if (left > 0)
            CallLater("SubscriptionEnds", static_cast<float>(left) + 0.1f, {this, &GiftWindow::ChangeMonthLabel});
    }
    // The remaining objects belong to the panel of this one subscription, which looks different
    // before and after purchase.
    if (m_CurrentShowGift != SDKProduct::GiftjidiPet) return;
    SceneObjectUtils::SetAllActive(PetMonthNotBuy, !subscription.Running);
    SceneObjectUtils::SetAllActive(PetMonthBought, subscription.Running);
}

void GiftWindow::AndroidUI() {
    // The state is stored once per opening, and BuySummonPass acts on the stored value. The player
    // thus pays in the way the button announced, even if the state changes meanwhile.
    m_stateWhenOpenUI = PetWindow::OnceAllRoleState;
    Label& price = *m_buttonLabels[SDKProduct::GiftAllRole];
    _700023Diamond->SetActive(CostsDiamonds(m_stateWhenOpenUI));
    if (CostsDiamonds(m_stateWhenOpenUI)) {
        // The blanks leave room for the diamond.
        price.SetText(Format("     {}", SummonDiamonds));
    } else if (m_stateWhenOpenUI == FuncAdsState::AdsReady) {
        price.SetText("免费召唤");
        ReportSummon(UmengEvents::ev_zhaohuanhuoban_show, "show");
    }
}

void GiftWindow::BtnBuyClick() {
    AudioManager::PlayClick();
    // Read afresh at the press, because the label may be older than the subscription's state. One
    // already claimed today is only redrawn.
    const Subscription subscription = SubscriptionOf(m_CurrentShowGift);
    if (subscription.Running) {
        if (!subscription.ClaimedToday) subscription.Claim();
        ChangeMonthLabel();
    } else if (m_shownRunning) {
        // Ended since it was shown: the press that read "领取" asks for no money.
        ChangeMonthLabel();
    } else if (m_CurrentShowGift == SDKProduct::GiftAllRole) {
        BuySummonPass();
    } else {
        Payments::Start(m_CurrentShowGift, {this, &GiftWindow::BuyCallBack});
    }
}

void GiftWindow::BuyCallBack(const Value& data) {
    // Finish is given the same callback that Start received. It returns the id of the paid
    // product, and on 0 the window stays open for another try.
    const int paid = Payments::Finish({this, &GiftWindow::BuyCallBack}, data);
    if (!paid) return;
    if (paid == SDKProduct::GiftAllRole) Payments::GrantAllRolePass();
    if (paid == SDKProduct::GiftEnergy) Main::Instance->GiftManager->BuyGift(paid);
    Close();
}

void GiftWindow::BuySummonPass() {
    AdsManager& ads = *Main::Instance->AdsManager;
    if (CostsDiamonds(m_stateWhenOpenUI)) {
        // When the diamonds are not spent, neither the rest period nor the summoning starts.
        if (!Main::Instance->GiftManager->SpendDiamondsOrOpenShop(SummonDiamonds)) return;
        Log::Info("消耗钻石50,召唤伙伴");
        // Stores the moment at which the rest ends: a press at second 1000 gives 1600.
        ads.SaveAdsCoolTime("zhaohuanhuoban", ServiceTime::CurUnixTime() + SummonRestSeconds);
        AndroidAdsSucBack();
    } else if (m_stateWhenOpenUI == FuncAdsState::AdsReady) {
        ReportSummon(UmengEvents::ev_zhaohuanhuoban_click, "click");
        // Readiness was last looked at on opening, so it is tested again before showing. The click
        // has been reported by then, and so counts even when no advertisement follows.
        if (!ads.CanShowNewAds(SummonAd)) return Log::Error("Ads 召唤伙伴 没准备好");
        ads.ShowAndroidNewAds(SummonAd, {this, &GiftWindow::AndroidAdsSucBack});
    }
}

// Both ways to the pass end here, by direct call after diamonds are spent or as the
// advertisement's callback, so the "get" report covers both.
void GiftWindow::AndroidAdsSucBack() {
    ReportSummon(UmengEvents::ev_zhaohuanhuoban_get, "get");
    Main::Instance->GiftManager->BuyAllRoleTenMinutes();
    Main::Instance->PetRoleManager->GiftBagToSummonAll();
    Close();
}

}  // namespace tuvo

/*
 * Drives the rows of the shop window: packs of coins or diamonds, discounted products, week cards
 * and the advertisement row. The window hands an id and itself to a pack or product row through
 * Init, and the row calls back into the window to change the tab or to take a product away. A week
 * card needs no Init: it redraws itself when it is activated, on events and on a timer. Money goes
 * through SDKManager or Payments, diamonds through PurchaseManager.
 */
#include "economy/shop/ShopRows.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/ItemTables.h"
#include "economy/Payments.h"
#include "economy/PurchaseManager.h"
#include "economy/SDKProduct.h"
#include "economy/shop/GoldShopController.h"
#include "economy/shop/GoldShopModel.h"
#include "net/ServiceTime.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"

namespace tuvo {
namespace {

ConsumeType PaidWith(const GoldshopTable& row) { return static_cast<ConsumeType>(row.buytype); }

// The table's prices are in hundredths.
int DiamondPrice(const GoldshopTable& row) { return row.endprice / 100; }

}  // namespace

REGISTER_BEHAVIOUR(GoldShopItem);
REGISTER_BEHAVIOUR(WechatShopItem);
REGISTER_BEHAVIOUR(WeekGiftItem);

void OfferAdRow(Ref<SceneObject> row, AdsBanner::AdsRewardType type) {
    const bool offered = Main::Instance->AdsManager->ShowAdsBanner(type);
    row->SetActive(offered);
    // The banner is opened only after its row is active, and not at all when no advertisement is
    // offered.
    if (offered) row->Get<AdsBanner>()->OnOpen();
}

void GoldShopItem::Describe(Fields& fields) {
    fields.Add("GoldIcon", GoldIcon).Add("ReceiveGoldText", ReceiveGoldText).Add("BuyPriceText", BuyPriceText);
    fields.Add("StoneIcon", StoneIcon).Handler("BtnBuyOnClick", this, &GoldShopItem::BtnBuyOnClick);
}

void GoldShopItem::Init(int id, Ref<GoldShopController> window) {
    m_window = window;
    m_goldshopTable = GoldShopModel::GetShopData(id);
    // With an unknown id the row keeps the look it had, and the null pointer makes BtnBuyOnClick
    // stop after the click sound.
    if (!m_goldshopTable) return;

    const GoldshopTable& row = *m_goldshopTable;
    GoldIcon->SetSpriteName(row.icon);
    GoldIcon->UseNaturalSize();
    // Halving starts from the natural size set just above, so a second Init does not shrink the
    // icon further. The floor keeps whole units: 75 by 51 becomes 37 by 25.
    GoldIcon->SetSize(glm::floor(GoldIcon->Size() / 2.0f));
    ReceiveGoldText->SetText(row.name);

    const bool inDiamonds = PaidWith(row) == ConsumeType::Diamond;
    // A row with some other currency keeps its price area as it was, and a press on it buys
    // nothing.
    if (!inDiamonds && PaidWith(row) != ConsumeType::RMB) return;
    StoneIcon->SetActive(inDiamonds);
    // The price stands 15 units along x when the diamond icon is shown beside it, and at zero when
    // the icon is hidden.
    BuyPriceText->Object().SetLocalPosition({inDiamonds ? 15 : 0, 0, 0});
    BuyPriceText->SetText(inDiamonds ? std::to_string(DiamondPrice(row))
                                     : SDKProduct::PriceText(id) + Main::Instance->SDKManager->AddBuyString());
}

void GoldShopItem::BtnBuyOnClick() {
    AudioManager::PlayClick();
    if (!m_goldshopTable) return;
    if (PaidWith(*m_goldshopTable) == ConsumeType::Diamond) BuyWithDiamonds();
    if (PaidWith(*m_goldshopTable) == ConsumeType::RMB) Main::Instance->SDKManager->DoPay(m_goldshopTable->id);
}

void GoldShopItem::BuyWithDiamonds() {
    const GoldshopTable& row = *m_goldshopTable;
    PurchaseManager& wallet = *Main::Instance->PurchaseManager;
    // This is the same figure that the label shows. The division drops the remainder, so an
    // endprice of 1250 costs 12 diamonds.
    const int price = DiamondPrice(row);
    if (!wallet.HasEnoughDiamondToSpend(price)) {
        // Too few diamonds spends nothing and leads the player to the tab that sells them,
        // provided that Init was given a window.
        if (m_window) m_window->ShowTab(ShopTab::Diamonds);
        return;
    }
    if (row.commoditytype == 0) {
        wallet.BuyCoin(row.commoditynum);
        Main::Instance->SDKManager->UmengBuy(std::to_string(row.id), 1, price);
    }
    wallet.ConsumeDiamond(price);
}

void WechatShopItem::Describe(Fields& fields) {
    fields.Add("IconSprite", IconSprite).Add("NameLabel", NameLabel).Add("PriceBtnLabel", PriceBtnLabel);
    fields.Handler("BuyBtnClick", this, &WechatShopItem::BuyBtnClick);
}

void WechatShopItem::Init(int productId, Ref<GoldShopController> window) {
    m_productId = productId;
    m_window = window;
    // The product must be listed in Products, since the lookup has no fallback for a missing id.
    const SDKProduct::ProductData& data = SDKProduct::Products.at(productId);
    IconSprite->Atlas = data.Altas;
    IconSprite->SetSpriteName(data.Icon);
    IconSprite->MaxSize = {132, 90};
    NameLabel->SetText(data.ShowName.empty() ? data.Name : data.ShowName);
    PriceBtnLabel->SetText(GoldShopModel::DiscountPriceText(data.Price));
}

void WechatShopItem::BuyBtnClick() {
    AudioManager::PlayClick();
    Payments::StartDiscount(m_productId, {this, &WechatShopItem::BuyCallBack});
}

void WechatShopItem::BuyCallBack(const Value& data) {
    // Finish gets a callback built from the same object and method as the one given to
    // StartDiscount. Its answer is used as the id of the paid product, with 0 meaning that nothing
    // was paid.
    const int paid = Payments::Finish({this, &WechatShopItem::BuyCallBack}, data);
    // The window is told the id that was paid, not m_productId, and only for products marked to
    // vanish after purchase.
    if (paid && SDKProduct::Products.at(paid).BuyHide) m_window->RepositionWechatGrid(paid);
    if (paid == SDKProduct::GiftAllRole) Payments::GrantAllRolePass();
}

void WeekGiftItem::Describe(Fields& fields) {
    fields.Add("BtnLable", BtnLable).Add("BtnBuy", BtnBuy).Add("WeeKType", WeeKType);
    fields.Handler("BuyBtnClick", this, &WeekGiftItem::BuyBtnClick);
}

// A shop that stands open over midnight offers the new day's claim.
void WeekGiftItem::OnCreate() {
    // Both listeners stay from creation to release, not just while the row is shown, so OnRelease
    // must name the same events and the same method.
    Main::Instance->EventBus->AddListener(EventId::WEEK_GIFT_STATE_CHANGE, {this, &WeekGiftItem::ChangeLabel});
    Main::Instance->EventBus->AddListener(EventId::NEW_DAY, {this, &WeekGiftItem::ChangeLabel});
}

void WeekGiftItem::OnRelease() {
    Main::Instance->EventBus->RemoveListener(EventId::WEEK_GIFT_STATE_CHANGE, {this, &WeekGiftItem::ChangeLabel});
    Main::Instance->EventBus->RemoveListener(EventId::NEW_DAY, {this, &WeekGiftItem::ChangeLabel});
}

// A card that ends while its row is shown turns the row back to a purchase at once, not at the next midnight.
void WeekGiftItem::ChangeLabel() {
    const GiftManager& gifts = *Main::Instance->GiftManager;
    const bool running = gifts.IsBuyWeek(WeeKType);
    // A claim counts only while the card runs. That leaves three states: not running offers the
    // purchase, running offers the claim, and running and claimed disables the button.
    const bool claimed = running && gifts.IsGetWeek(WeeKType);
    BtnLable->SetText(claimed ? "已领取" : running ? "领取" : "购买");
    BtnBuy->SetInteractable(!claimed);
    m_shownRunning = running;
    // This method runs on many occasions, so the earlier timer is dropped first; otherwise one set
    // for an older end time could remain. A card that no longer runs is left with no timer.
    CancelCall("CardEnds");
    if (running) {
        const double left = (gifts.RunsUntil(GiftManager::ProductOf(WeeKType)) - ServiceTime::CurTime()).TotalSeconds();
        // The extra tenth of a second puts the call just past the end: with 90 seconds left it
        // comes after 90.1. By then the card should count as ended, and no further timer is set.
        CallLater("CardEnds", static_cast<float>(left) + 0.1f, {this, &WeekGiftItem::ChangeLabel});
    }
}

// A press on "领取" of a card that has just ended shows the purchase; it does not ask for money under that word.
void WeekGiftItem::BuyBtnClick() {
    AudioManager::PlayClick();
    GiftManager& gifts = *Main::Instance->GiftManager;
    // The state is asked anew because the label may be out of date, while m_shownRunning tells
    // what the player saw when pressing.
    if (!gifts.IsBuyWeek(WeeKType)) {
        if (m_shownRunning) return ChangeLabel();
        Main::Instance->SDKManager->DoPay(GiftManager::ProductOf(WeeKType));
    } else if (!gifts.IsGetWeek(WeeKType)) {
        // The label is not changed here; it follows when WEEK_GIFT_STATE_CHANGE or another trigger
        // runs ChangeLabel.
        gifts.GetWeek(WeeKType);
    }
}

}  // namespace tuvo

/*
 * Shows the diamond packs as a window of their own and sells them through Payments. Each opening
 * refreshes the advertisement row and every pack's row, silences the character sounds and, a
 * moment later, asks the gift manager for the diamond week card. A pack's row handles its own
 * payment; for a one-time offer it stores a flag in UserPrefs under the row's id, which Init reads
 * at the next opening.
 */
#include "economy/shop/StoneShopController.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/ItemTables.h"
#include "economy/Payments.h"
#include "economy/SDKProduct.h"
#include "economy/shop/GoldShopModel.h"
#include "economy/shop/ShopRows.h"
#include "framework/UserPrefs.h"
#include "rooms/CommonRoomState.h"

namespace tuvo {
namespace {

constexpr int ResultOffer = 3;

}  // namespace

REGISTER_BEHAVIOUR(StoneShopController);
REGISTER_BEHAVIOUR(StoneShopItem);

void StoneShopController::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("AdsItem", AdsItem).Add("CommodityItem", CommodityItem).Add("CommodityParent", CommodityParent);
    fields.Handler("BtnCloseOnClick", this, &StoneShopController::BtnCloseOnClick);
}

void StoneShopController::OnCreate() {
    WindowBase::OnCreate();
    Main::Instance->EventBus->AddListener(EventId::ADS_HIDE_BANNER,
                                          {this, [this](const Value&) { AdsItem->SetActive(false); }});
}

void StoneShopController::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    Object().SetLocalPosition({0, 0, -2000});
    OfferAdRow(AdsItem, AdsBanner::AdsRewardType::Diamond);
    for (int id : GoldShopModel::StoneShopItemIDList()) {
        // Rows are kept by id, so a later opening reuses them instead of cloning duplicates. Init
        // still runs each time and brings the row up to date.
        Ref<SceneObject>& row = m_rows[id];
        if (!row) row = CommodityItem->Clone(CommodityParent);
        // The ids come from the same table that GetShopData reads, so the pointer is not null
        // here.
        row->Get<StoneShopItem>()->Init(*GoldShopModel::GetShopData(id));
    }
    AudioManager::SetCharacterSoundEnabled(false);
    CallLater("DelayOpenGift", 0.1f, [] { Main::Instance->GiftManager->ShowWeekGift(GiftManager::Week::Diamond); });
}

void StoneShopController::OnClose() {
    WindowBase::OnClose();
    // Without this, a window closed within a tenth of a second would still bring up the week card.
    CancelCall("DelayOpenGift");
}

void StoneShopController::BtnCloseOnClick() {
    // Current gives null when the game is in some other state; then only this window closes.
    if (auto* room = GameStateManager::Instance().Current<CommonRoomState>()) room->CloseOtherWindow();
    CloseWithSound();
    AudioManager::SetCharacterSoundEnabled(true);
}

void StoneShopItem::Describe(Fields& fields) {
    fields.Add("Icon", Icon).Add("NameLabel", NameLabel).Add("InfoLabel", InfoLabel).Add("PriceLabel", PriceLabel);
    fields.Add("DiscountLabel", DiscountLabel).Add("DiscountBadge", DiscountBadge).Add("ResultBlock", ResultBlock);
    fields.Handler("BtnBuyOnClick", this, &StoneShopItem::BtnBuyOnClick);
}

void StoneShopItem::Init(const GoldshopTable& row) {
    // Only the address is kept, so the table's row must outlive this item: both the purchase and
    // its callback read it later.
    m_row = &row;
    Object().Name = std::to_string(row.id);
    // Hidden only if the offer is one-time and its flag is set. A pack that can be bought again
    // never looks at the flag.
    Object().SetActive(row.isbuyvanish != 1 || !UserPrefs::GetBool(std::to_string(row.id)));
    Icon->SetSpriteName(row.icon);
    NameLabel->SetText(row.name);
    InfoLabel->SetText(row.info);
    PriceLabel->SetText(SDKProduct::PriceText(row.id));
    ResultBlock->SetActive(row.commoditytype == ResultOffer);
    DiscountBadge->SetActive(row.isdiscount == 1);
    // A discountrate of 80 reads as +20%. The text is set even when the badge is hidden.
    DiscountLabel->SetText(Format("+{}%", 100 - row.discountrate));
}

void StoneShopItem::BtnBuyOnClick() {
    AudioManager::PlayClick();
    Payments::Start(m_row->id, {this, &StoneShopItem::BuyCallBack});
}

void StoneShopItem::BuyCallBack(const Value& data) {
    // Finish stands first so that it runs for every result. The row then stays if another product,
    // or none, was paid, or if the pack can be bought again.
    if (Payments::Finish({this, &StoneShopItem::BuyCallBack}, data) != m_row->id || m_row->isbuyvanish != 1) return;
    UserPrefs::SetBool(std::to_string(m_row->id), true);
    // Saved at once, so the offer stays gone after a restart.
    UserPrefs::Save();
    Object().SetActive(false);
}

}  // namespace tuvo

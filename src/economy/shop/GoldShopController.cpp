/*
 * Runs the shop window with its tabs for coins, diamonds and discounts. Rows are cloned once, at
 * the first opening, and then kept, while the tab and the advertisement rows are set anew each
 * time. Discount rows are also stored by product id, so that one can be taken out when its offer
 * ends. The close button hands the banner back to the game state below and gives the characters
 * their sound again.
 */
#include "economy/shop/GoldShopController.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "decor/wardrobe/WardrobeState.h"
#include "economy/GiftManager.h"
#include "economy/SDKProduct.h"
#include "economy/shop/GoldShopModel.h"
#include "economy/shop/ShopRows.h"
#include "framework/EventBus.h"
#include "framework/util/CollectionUtils.h"
#include "platform/SDKManager.h"
#include "rooms/CommonRoomState.h"
#include "rooms/kitchen/FoodUIController.h"
#include "social/VisitRoomState.h"
#include "ui/hud/MainWindow.h"
#include "world/manager/PetManager.h"
#include "world/states/PetState.h"

namespace tuvo {
namespace {

// Opening the shop took the banner away.
void HandBackToState() {
    const GameStateManager& states = GameStateManager::Instance();
    // Current gives null unless the running state has the type asked for, so at most one branch
    // runs, and in other states nothing is handed back.
    if (auto* room = states.Current<CommonRoomState>()) {
        room->CloseOtherWindow();
        // The main window may not exist, so it is checked before its banner is asked for.
        if (MainWindow::Instance) MainWindow::Instance->ShowBannerAds();
    } else if (auto* wardrobe = states.Current<WardrobeState>()) {
        wardrobe->ShowBannerAds();
    } else if (auto* outdoors = states.Current<PetState>()) {
        outdoors->ShowBannerAds();
    } else if (auto* visit = states.Current<VisitRoomState>()) {
        visit->ShowBannerAds();
    }
}

}  // namespace

REGISTER_BEHAVIOUR(GoldShopController);

void GoldShopController::Tab::Show(bool selected) const {
    BgSelect->SetActive(selected);
    BgNormal->SetActive(!selected);
    Container->SetActive(selected);
}

Ref<SceneObject> GoldShopController::Tab::AddRow(int id) const {
    // The clone hangs under the tab's grid and carries the product id as its name.
    const Ref<SceneObject> row = Item->Clone(Rows->Object());
    row->Name = std::to_string(id);
    // Makes the clone visible even if the pattern it was copied from is inactive.
    row->SetActive(true);
    return row;
}

void GoldShopController::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("GoldBgSelect", m_gold.BgSelect).Add("GoldBgNormal", m_gold.BgNormal);
    fields.Add("GoldContainer", m_gold.Container).Add("GoldGrid", m_gold.Rows).Add("GoldItem", m_gold.Item);
    fields.Add("DiamondBgSelect", m_diamond.BgSelect).Add("DiamondBgNormal", m_diamond.BgNormal);
    fields.Add("DiamondContainer", m_diamond.Container).Add("DiamondGrid", m_diamond.Rows);
    fields.Add("DiamondItem", m_diamond.Item);
    fields.Add("WechatBgSelect", m_wechat.BgSelect).Add("WechatBgNormal", m_wechat.BgNormal);
    fields.Add("WechatContainer", m_wechat.Container).Add("WechatGrid", m_wechat.Rows).Add("WechatItem", m_wechat.Item);
    fields.Add("GoldAds", GoldAds).Add("DiamondAds", DiamondAds).Add("WechatBtnObj", WechatBtnObj);
    fields.Add("DiamondWeekPrice", DiamondWeekPrice).Add("GoldWeekPrice", GoldWeekPrice);

    fields.Handler("GoldTabClick", [this](const Args&) { ShowTab(ShopTab::Coins); })
        .Handler("DiamondTabClick", [this](const Args&) { ShowTab(ShopTab::Diamonds); })
        .Handler("WechatTabClick", this, &GoldShopController::WechatTabClick)
        .Handler("BtnCloseOnClick", this, &GoldShopController::BtnCloseOnClick)
        .Handler("DelayOpenGift", this, &GoldShopController::DelayOpenGift);
}

void GoldShopController::OnCreate() {
    WindowBase::OnCreate();
    DiamondWeekPrice->SetText(SDKProduct::PriceText(SDKProduct::GiftWeekDiamond));
    GoldWeekPrice->SetText(SDKProduct::PriceText(SDKProduct::GiftWeekGold));
    // This listener is added once and stays, unlike the one for NEW_DAY, which OnOpen adds and
    // OnClose removes.
    Main::Instance->EventBus->AddListener(EventId::ADS_HIDE_BANNER, {this, &GoldShopController::HideAdsBanner});
}

void GoldShopController::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    Object().SetLocalPosition({0, 0, -2000});
    // Without a tab in the argument the shop opens on coins.
    ShowTab(args[0].Or(ShopTab::Coins));
    // Stays off while the player shops; BtnCloseOnClick turns it on again.
    AudioManager::SetCharacterSoundEnabled(false);
    // The exchange returns the old flag and sets it in one step, so InitView runs at the first
    // opening only and no row is cloned twice.
    if (!std::exchange(isInitView, true)) InitView();
    UpdateAdsState();
    // The day's videos come back when the day ends with the shop open.
    Main::Instance->EventBus->AddListener(EventId::NEW_DAY, {this, &GoldShopController::UpdateAdsState});
}

void GoldShopController::OnClose() {
    WindowBase::OnClose();
    // Matches the AddListener in OnOpen, so that openings do not pile up listeners and a closed
    // shop leaves its rows alone.
    Main::Instance->EventBus->RemoveListener(EventId::NEW_DAY, {this, &GoldShopController::UpdateAdsState});
    FoodUIController::RefreshKitchen();
    const GameStateManager& states = GameStateManager::Instance();
    // The VIP display is only brought up when the shop closes over the pet world.
    if (states.CurrentState == states.PetState) Main::Instance->PetManager->ShowVip();
}

void GoldShopController::ShowTab(ShopTab tab) {
    curTab = tab;
    // Asked at each change of tab, so the discount button appears and goes with the offers.
    const bool hasDiscounts = Main::Instance->SDKManager->isDiscountShop();
    WechatBtnObj->SetActive(hasDiscounts);
    m_gold.Show(tab == ShopTab::Coins);
    m_diamond.Show(tab == ShopTab::Diamonds);
    m_wechat.Show(tab == ShopTab::Discounts && hasDiscounts);
}

void GoldShopController::InitView() {
    for (int id : GoldShopModel::GoldShopItemIDList()) m_gold.AddRow(id)->Get<GoldShopItem>()->Init(id, this);
    for (int id : GoldShopModel::StoneShopItemIDList()) m_diamond.AddRow(id)->Get<GoldShopItem>()->Init(id, this);
    for (int id : GoldShopModel::WechatList()) {
        // These rows are remembered by id because they are the ones that RepositionWechatGrid may
        // remove later.
        WechatItemViews[id] = m_wechat.AddRow(id);
        WechatItemViews[id]->Get<WechatShopItem>()->Init(id, this);
    }
}

// Decides anew for both rows, at each opening and at the start of a day, and so can bring back
// what HideAdsBanner hid.
void GoldShopController::UpdateAdsState() {
    OfferAdRow(GoldAds, AdsBanner::AdsRewardType::Gold);
    OfferAdRow(DiamondAds, AdsBanner::AdsRewardType::Diamond);
}

void GoldShopController::HideAdsBanner() {
    GoldAds->SetActive(false);
    DiamondAds->SetActive(false);
}

void GoldShopController::WechatTabClick() {
    ShowTab(ShopTab::Discounts);
    const std::vector<int> offered = GoldShopModel::WechatList();
    // Walks over a copy, because RepositionWechatGrid takes entries out of WechatItemViews, which
    // would invalidate the iterator of a loop over the map itself. With rows 1, 2 and 3 and offers
    // 1 and 3, row 2 goes.
    for (const auto& [id, row] : std::map(WechatItemViews)) {
        if (!CollectionUtils::Contains(offered, id)) RepositionWechatGrid(id);
    }
}

// A row asks for this from inside its own listener, so it goes at the end of the frame.
void GoldShopController::RepositionWechatGrid(int productId) {
    // An unknown id yields an empty node, so asking twice for the same row does nothing the second
    // time.
    const auto removed = WechatItemViews.extract(productId);
    if (!removed) return;
    // Destroy takes effect later, so the row is hidden at once and is already inactive when the
    // grid closes the gap.
    removed.mapped()->SetActive(false);
    removed.mapped()->Destroy();
    m_wechat.Rows->Reposition();
}

void GoldShopController::BtnCloseOnClick() {
    // Done here and not in OnClose, so the banner comes back through this button only.
    HandBackToState();
    CloseWithSound();
    AudioManager::SetCharacterSoundEnabled(true);
}

void GoldShopController::DelayOpenGift() {
    // The weekly gift follows the tab that is open; on the discount tab neither line applies and
    // nothing opens.
    if (curTab == ShopTab::Coins) Main::Instance->GiftManager->ShowWeekGift(GiftManager::Week::Gold);
    if (curTab == ShopTab::Diamonds) Main::Instance->GiftManager->ShowWeekGift(GiftManager::Week::Diamond);
}

}  // namespace tuvo

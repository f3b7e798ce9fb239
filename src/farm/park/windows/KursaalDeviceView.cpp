/*
 * Draws the shop's rides as cards, two to a row. A row passes each card its ride and the shop
 * window, and later asks both to redraw themselves from the ride's current status. The cards
 * decide nothing about a purchase: a tap on buy or put is handed to the shop with the card's ride.
 */
#include "farm/park/windows/KursaalDeviceView.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "farm/FarmPanels.h"
#include "farm/park/windows/ParkShopWindow.h"

namespace tuvo {

REGISTER_BEHAVIOUR(KursaalDeviceCard);
REGISTER_BEHAVIOUR(KursaalDeviceView);

void KursaalDeviceCard::Describe(Fields& fields) {
    fields.Add("DeviceIcon", DeviceIcon).Add("BackgrondSpr", BackgrondSpr).Add("NameLbl", NameLbl);
    fields.Add("PutBtn", PutBtn).Add("UsingBtn", UsingBtn).Add("MoneyBtn", MoneyBtn).Add("MoneyTypeSpr", MoneyTypeSpr);
    fields.Add("MoneyNum", MoneyNum).Add("LockGo", LockGo).Add("LockLevelLbl", LockLevelLbl);
    // The shop and the ride are read when the button is tapped, not when the handler is
    // registered, so registering may come before `Init`.
    fields.Handler("BuyOnClick", [this](const Args&) { m_shop->Buy(m_device); });
    fields.Handler("PutOnClick", [this](const Args&) { m_shop->Put(m_device); });
}

void KursaalDeviceCard::Init(ParkBasePtr device, Ref<ParkShopWindow> shop) {
    m_device = std::move(device);
    m_shop = shop;
    // The second card of the last row has no ride when their number is odd.
    Object().SetActive(m_device != nullptr);
    if (m_device) Object().Name = Format("Device_{}", m_device->DeviceID());
}

void KursaalDeviceCard::Show() {
    // A row redraws both of its cards, including one that was left without a ride.
    if (!m_device) return;
    const KursaalFacilityTable& row = m_device->Table;
    const ParkDeviceStatus status = m_device->ParksDeviceStatus();
    DeviceIcon->SetSpriteName(row.Icon);
    // A ride that cannot be had, or is had already, shows as a silhouette.
    const bool dark = status == ParkDeviceStatus::Lock || status == ParkDeviceStatus::Using;
    // Only rides that can be bought or put up keep their colours.
    DeviceIcon->Tint = BackgrondSpr->Tint = dark ? Color::Black() : Color::White();
    NameLbl->SetText(row.Name);
    LockLevelLbl->SetText(Format("{}级解锁", row.Level));
    FarmPanels::ShowCurrency(*MoneyTypeSpr, row.Costtype);
    MoneyNum->SetNumber(row.Num);

    // All four are set each time, so what an earlier status had switched on goes off again: after
    // a purchase, for instance, the price button gives way to another.
    LockGo->SetActive(status == ParkDeviceStatus::Lock);
    MoneyBtn->SetActive(status == ParkDeviceStatus::Buy);
    PutBtn->SetActive(status == ParkDeviceStatus::Put);
    UsingBtn->SetActive(status == ParkDeviceStatus::Using);
}

void KursaalDeviceView::Init(ParkBasePtr first, ParkBasePtr second, Ref<ParkShopWindow> shop) {
    // The row needs two cards in its list; with fewer, `at` throws.
    Cards.at(0)->Init(std::move(first), shop);
    Cards.at(1)->Init(std::move(second), shop);
}

void KursaalDeviceView::ShowDeviceView() {
    for (const Ref<KursaalDeviceCard>& card : Cards) card->Show();
}

}  // namespace tuvo

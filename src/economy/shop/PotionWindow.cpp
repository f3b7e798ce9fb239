/*
 * Fills three potion banners from the food table once, when the window is created, and sends a
 * press on a banner to the platform's payment with that potion's id. The package's price is set
 * anew at each opening, and its button opens the gift window for GiftGrow. Closing the window
 * refreshes the kitchen, whether or not anything was bought.
 */
#include "economy/shop/PotionWindow.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "economy/ItemId.h"
#include "economy/SDKProduct.h"
#include "platform/SDKManager.h"
#include "rooms/kitchen/FoodUIController.h"
#include "ui/WindowManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PotionBanner);
REGISTER_BEHAVIOUR(PotionWindow);

void PotionBanner::Describe(Fields& fields) {
    fields.Add("IconSprite", IconSprite).Add("NameLabel", NameLabel).Add("DesLabel", DesLabel);
    fields.Add("PriceLabel", PriceLabel).Handler("BuyBtnClick", this, &PotionBanner::BuyBtnClick);
}

void PotionBanner::SetBannerId(int potionId) {
    // Kept for BuyBtnClick, which pays for this id. SetBannerId has to run before the first press,
    // or DoPay would get 0.
    m_id = potionId;
    const FoodTable& potion = Main::Instance->TableManager->GetRow<FoodTable>(potionId);
    IconSprite->SetSpriteName(potion.Icon);
    NameLabel->SetText(potion.Name);
    DesLabel->SetText(potion.Description);
    PriceLabel->SetText(Format("{}元{}", potion.CostPrice, Main::Instance->SDKManager->AddBuyString()));
}

void PotionBanner::BuyBtnClick() { Main::Instance->SDKManager->DoPay(m_id); }

void PotionWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("EnergyBanner", EnergyBanner).Add("HealingBanner", HealingBanner).Add("HungerBanner", HungerBanner);
    fields.Add("GiftPrice", GiftPrice).Handler("GiftBtnClick", this, &PotionWindow::GiftBtnClick);
}

void PotionWindow::OnCreate() {
    WindowBase::OnCreate();
    EnergyBanner->SetBannerId(ItemId::EnergyPotion);
    HealingBanner->SetBannerId(ItemId::HealingPotion);
    HungerBanner->SetBannerId(ItemId::HungerPotion);
}

void PotionWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    SDKManager& platform = *Main::Instance->SDKManager;
    // The plus binds tighter than the conditional, so the platform's suffix joins only the
    // product's own price; the fixed text stands without it.
    GiftPrice->SetText(
        platform.isShowChannelPop() ? "13元" : SDKProduct::PriceText(SDKProduct::GiftGrow) + platform.AddBuyString());
}

void PotionWindow::OnClose() {
    WindowBase::OnClose();
    FoodUIController::RefreshKitchen();
}

void PotionWindow::GiftBtnClick() { WindowManager::OpenWindow(WindowType::GiftWindow, {SDKProduct::GiftGrow}); }

}  // namespace tuvo

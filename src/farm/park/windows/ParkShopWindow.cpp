/*
 * Sells rides and puts owned ones on the land the window was opened for. The rows are built once,
 * on creation, from the catalogue in `ParkControl`; each opening takes a new land, shows the
 * current money and redraws the cards. A card's tap comes back to `Buy` or `Put`, which pass the
 * change on to `ParkControl` and close the window whatever the outcome.
 */
#include "farm/park/windows/ParkShopWindow.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "data/resources/PrefabPathInfo.h"
#include "data/resources/ResourceMgr.h"
#include "economy/PurchaseManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/ScrollView.h"
#include "farm/park/ParkControl.h"
#include "farm/park/windows/KursaalDeviceView.h"
#include "platform/SDKManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ParkShopWindow);

void ParkShopWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("GoldLbl", GoldLbl).Add("JewelLbl", JewelLbl).Add("GridTrans", GridTrans).Add("scrollView", scrollView);
    fields.Handler("CoinAddBtnClick", [this](const Args&) { LeaveFor(GameAction::OpenCoinShop); });
    fields.Handler("jewelAddBtnClick", [this](const Args&) { LeaveFor(GameAction::OpenDiamondWindow); });
}

void ParkShopWindow::OnCreate() {
    WindowBase::OnCreate();
    const std::vector<ParkBasePtr>& devices = ParkControl::Instance().ParkBaseInfo();
    // Takes the rides in pairs: five of them make the rows 0 and 1, 2 and 3, and 4 with null,
    // which hides the second card.
    for (std::size_t first = 0; first < devices.size(); first += 2) {
        const Ref<SceneObject> row = ResourceMgr::LoadAsset(ItemViewId::KursaalDeviceView)->Clone(GridTrans);
        KursaalDeviceList.push_back(row->Get<KursaalDeviceView>());
        KursaalDeviceList.back()->Init(devices[first], first + 1 < devices.size() ? devices[first + 1] : nullptr, this);
    }
}

void ParkShopWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Without a land the window still opens and shows the rides, but `Buy` and `Put` then change
    // nothing and only close it.
    m_land = args[0].Or(LandBasePtr());
    ParkControl::Instance().ParkShopWin = this;
    GoldLbl->SetNumber(Main::Instance->UserManager->GetCoin());
    JewelLbl->SetNumber(Main::Instance->UserManager->GetDiamond());
    // The rows outlive a single opening, so statuses that changed since the last one have to be
    // drawn again.
    UpdateDeviceView();
    scrollView->ResetPosition();
}

void ParkShopWindow::UpdateDeviceView() {
    for (const Ref<KursaalDeviceView>& row : KursaalDeviceList) row->ShowDeviceView();
}

void ParkShopWindow::LeaveFor(GameAction action) {
    GameStateManager::Instance().FireAction(action);
    Close();
}

void ParkShopWindow::Buy(const ParkBasePtr& device) {
    // The status is tested again here and not left to the button, so a ride that is not for sale
    // at the moment of the tap is never charged.
    if (m_land && device->ParksDeviceStatus() == ParkDeviceStatus::Buy) BuyDeviceCondition(device);
    Close();
}

void ParkShopWindow::BuyDeviceCondition(const ParkBasePtr& device) {
    // The currency comes from the ride's table as a number. A value that is neither coins nor
    // diamonds ends the purchase before anything is charged.
    const auto currency = static_cast<ConsumeType>(device->Table.Costtype);
    const int price = device->Table.Num;
    if (currency != ConsumeType::Coin && currency != ConsumeType::Diamond) return;
    // Too little money leads to the shop for the missing currency, and neither the land nor the
    // ride changes.
    if (!Main::Instance->PurchaseManager->HasEnoughMoneyToSpend(currency, price)) {
        const bool coins = currency == ConsumeType::Coin;
        GameStateManager::Instance().FireAction(coins ? GameAction::OpenCoinShop : GameAction::OpenDiamondWindow);
        return;
    }
    // `ParkControl` does not test or take the price itself, so the money has to be tested and
    // taken here, before the ride is handed over.
    Main::Instance->PurchaseManager->ConsumeMoney(currency, price);
    Main::Instance->SDKManager->UmengUse(ToText(device->DeviceID()), 1, price);
    ParkControl::Instance().BuyParkDevice(*m_land, device);
    AudioManager::PlaySound(AudioEnum::PET_COST_COIN);
}

// No price is involved, as this is for a ride the player already owns.
void ParkShopWindow::Put(const ParkBasePtr& device) {
    if (m_land) ParkControl::Instance().PutParkDevice(*m_land, device);
    Close();
}

}  // namespace tuvo

/*
 * Turns events about a pasture slot into one of three panels or an unlock offer, and carries out
 * the purchase behind each. The opening handlers go through Select, which leaves the slot's number
 * in m_guid; the buttons carry no slot of their own, so their handlers act on that number.
 * Buildings, missing materials and speed-ups are paid through FarmRules::Pay, and the slot changes
 * only after it succeeds. Countdown events keep the time tip current, while taps elsewhere, camera
 * moves and resuming the app hide it.
 */
#include "farm/pasture/PastureTipWindow.h"

#include "core/GameConfig.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/TableManager.h"
#include "economy/PetOnceLockManager.h"
#include "economy/PurchaseManager.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "farm/FarmPanels.h"
#include "farm/FarmRules.h"
#include "farm/barn/BarnManager.h"
#include "farm/pasture/PastureController.h"
#include "farm/pasture/PastureItem.h"
#include "farm/pasture/PastureUIItem.h"
#include "farm/pasture/ScenePanelManager.h"
#include "framework/EventBus.h"
#include "net/ServiceTime.h"
#include "platform/SDKManager.h"
#include "platform/promotions/GongZhongManager.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

// From the slot's marker.
const Vec3 TimeTipOffset{83, 255, 0};
constexpr int DepthAboveDisplay = 10;

}  // namespace

REGISTER_BEHAVIOUR(PastureTipWindow);

void PastureTipWindow::Describe(Fields& fields) {
    fields.Add("BuyBuildingTip", BuyBuildingTip).Add("BuyBuildingTipInfo", BuyBuildingTipInfo);
    fields.Add("BuyBuildingTipName", BuyBuildingTipName).Add("BuyBuildingTipIcon", BuyBuildingTipIcon);
    fields.Add("BuyBuildingTipBuyPrice", BuyBuildingTipBuyPrice).Add("TimeTip", TimeTip);
    fields.Add("ResourceLackTip", ResourceLackTip).Add("ResourceLackTipIcons", ResourceLackTipIcons);
    fields.Add("ResourceLackTipNums", ResourceLackTipNums).Add("ResourceLackTipBtnBuyNum", ResourceLackTipBtnBuyNum);
    fields.Add("ResourceLackTipBtnDiamond", ResourceLackTipBtnDiamond);
    fields.Add("ResourceLackTipBtnFree", ResourceLackTipBtnFree);
    fields.Handler("BtnBuyBuildingOnClick", this, &PastureTipWindow::BtnBuyBuildingOnClick);
    fields.Handler("BtnBuyResourceLackOnClick", this, &PastureTipWindow::BtnBuyResourceLackOnClick);
    fields.Handler("BtnCommonCloseOnClick", this, &PastureTipWindow::BtnCommonCloseOnClick);
}

void PastureTipWindow::OnCreate() {
    TimeTip->SpeedUpClicked.Add({this, &PastureTipWindow::BtnBuySpeedUpOnClick});
    Listen(true);
    HidePanels();
}

void PastureTipWindow::OnRelease() { Listen(false); }

// Adds or removes the same set of handlers depending on the flag. Keeping both directions in one
// list means that whatever OnCreate subscribes, OnRelease also takes off, so no event reaches a
// released window.
void PastureTipWindow::Listen(bool listen) {
    FarmRules::Listen(listen, EventId::PET_PASTURE_UNLOCKTIP, {this, &PastureTipWindow::OpenUnlockTipWindow});
    FarmRules::Listen(listen, EventId::PET_PASTURE_BUYBUILDINGTIP, {this, &PastureTipWindow::OpenBuyBuildingTipWindow});
    FarmRules::Listen(listen, EventId::PET_PASTURE_RESOURCELACK, {this, &PastureTipWindow::OpenResourceLack});
    FarmRules::Listen(listen, EventId::PET_PASTURE_OPENTIMEWINDOW, {this, &PastureTipWindow::OpenUITimeTip});
    FarmRules::Listen(listen, EventId::PET_PASTURE_UPDATETIME, {this, &PastureTipWindow::UpdateTime});
    FarmRules::Listen(listen, EventId::PET_CLICK_OBJECT, {this, &PastureTipWindow::Close02});
    // What it shows may have ended during a pause, and must not be paid for.
    for (const int event : {EventId::PET_MOVE_CAMERA, EventId::APP_RESUME}) {
        // Bound to the time tip itself, so the building and material panels stay open on these
        // events.
        FarmRules::Listen(listen, event, {TimeTip.Get(), &PastureTimeTip::Hide});
    }
}

void PastureTipWindow::DeleteData() { PastureController::RemoveData(); }

void PastureTipWindow::Visit() { PastureController::Instance->Visit(); }

// Closes the panels of the previous slot before the number changes. Otherwise a panel still
// showing the old slot's price would have a button that acts on the new slot.
void PastureTipWindow::Select(const Value& guid) {
    HidePanels();
    m_guid = guid.As<int>();
}

// It lies over the world's display, and under every window that opens later.
void PastureTipWindow::LateTick() {
    for (const WindowType type : {WindowType::PetWindow, WindowType::VisitPetWin}) {
        const Ref<WindowBase> display = WindowManager::GetWindow(type);
        // Set again on each tick, so a display that opens later or changes its depth is followed:
        // a display at depth 20 puts this panel at 30. If both displays exist, the second in the
        // list decides.
        if (display) Object().Get<Panel>()->Depth = display->MainPanel()->Depth + DepthAboveDisplay;
    }
}

const PastureTable& PastureTipWindow::Building() const {
    return Main::Instance->TableManager->GetRow<PastureTable>(
        PastureController::Instance->GetPastureItemDataID_ByGUID(m_guid));
}

void PastureTipWindow::HidePanels() {
    BuyBuildingTip->SetActive(false);
    ResourceLackTip->SetActive(false);
    TimeTip->Hide();
}

void PastureTipWindow::BtnCommonCloseOnClick() {
    AudioManager::PlayClick();
    HidePanels();
}

void PastureTipWindow::OpenUnlockTipWindow(const Value& guid) {
    Select(guid);
    const PastureTable& row = Building();
    PetOnceLockManager::Instance().OpenOnceWindow(row.UnlockLv, row.Unlockdiamond, row.Name, ConsumeType::Diamond,
                                                  PetOnceLockManager::LockType::Pasture,
                                                  {this, &PastureTipWindow::UnlockCallback});
}

// Runs when the unlock offer is accepted, and finds its slot through m_guid, as set by
// OpenUnlockTipWindow.
void PastureTipWindow::UnlockCallback() {
    // Fired before the check below, so the offer closes even when there is nothing left to buy.
    Main::Instance->EventBus->FireEvent(EventId::Pet_Once_Lock_Window_Close);
    // A level-up while the offer stood may have opened the pen already.
    if (PastureController::Instance->GetPastureItemData_ByGUID(m_guid).IsUnlock) return;
    Main::Instance->PurchaseManager->ConsumeDiamond(Building().Unlockdiamond);
    PastureController::Instance->SetPastureItemData_IsUnlock(m_guid);
    Main::Instance->EventBus->FireEvent(EventId::Pet_Diamond_Unlock_Pet, m_guid);
}

void PastureTipWindow::OpenBuyBuildingTipWindow(const Value& guid) {
    Select(guid);
    const PastureTable& row = Building();
    const std::string price = ToText(row.BuildPrice);
    // The gap is where the price label lies.
    BuyBuildingTipInfo->SetText("是否花费" + std::string(2 * price.size(), ' ') + " 金币购买建筑?");
    BuyBuildingTipBuyPrice->SetText(price);
    BuyBuildingTipName->SetText(row.Name);
    BuyBuildingTipIcon->SetSpriteName(Format("building_{}", row.ID));
    BuyBuildingTip->SetActive(true);
}

void PastureTipWindow::BtnBuyBuildingOnClick() {
    // Hides the panels but leaves m_guid alone, which the rest of the purchase still needs.
    BtnCommonCloseOnClick();
    const PastureTable& row = Building();
    const auto currency = static_cast<ConsumeType>(row.BuildType);
    // The table's number is cast unchecked, so a currency other than these two ends here, before a
    // payment is tried.
    if (currency != ConsumeType::Coin && currency != ConsumeType::Diamond) return;
    if (!FarmRules::Pay(currency, row.BuildPrice)) return;

    BugBuildingSucceedOnClick();
    Main::Instance->SDKManager->UmengUse(ToText(row.ID), 1, row.BuildPrice);
    AudioManager::PlaySound(AudioEnum::PET_HAMMER);
}

// Starts the construction once it has been paid for. The start time, the purchase flag and the
// state are written in one edit, ahead of UpdatePastureItem, so the update meets a slot that is
// already building.
void PastureTipWindow::BugBuildingSucceedOnClick() {
    PastureController::Instance->SetPastureItemData(m_guid, [](PastureItemData& slot) {
        slot.BuildingStartTime = ServiceTime::CurUnixTime();
        slot.IsBuyBuilding = true;
        slot.State = PastureItemState::Building;
    });
    PastureController::Instance->UpdatePastureItem(m_guid, FarmRules::PlayerLevel());
}

// Lists what the barn lacks for one production and prices it in diamonds. The price is kept in
// m_resourceLackTipBuyPrice, so the button charges the sum that was shown even if the barn's stock
// has changed since.
void PastureTipWindow::OpenResourceLack(const Value& guid) {
    Select(guid);
    const std::vector<PastureTable::PRODUCE_ITEM>& materials = Building().ProduceMat;
    int coins = 0;
    for (std::size_t place = 0; place < ResourceLackTipIcons.size(); ++place) {
        // There may be more icons than materials; the surplus places take a default entry instead
        // of reading past the list.
        const auto [id, number] = place < materials.size() ? materials[place] : PastureTable::PRODUCE_ITEM();
        const std::optional<BarnItem> held = Main::Instance->BarnManager->GetBarnItemById(id);
        // Needing 5 and holding 2 leaves 3 missing, which adds three times the item's price to the
        // coins. A surplus gives a negative number, which hides the icon and adds nothing.
        const int missing = held ? number - held->Num : 0;
        ResourceLackTipIcons[place]->Object().SetActive(missing > 0);
        if (missing <= 0) continue;
        ResourceLackTipIcons[place]->SetSpriteName(held->Table->Icon);
        ResourceLackTipNums.at(place)->SetText(Format("X{}", missing));
        coins += missing * held->Table->Realprice;
    }
    // Rounds up to whole diamonds: at 10 coins to the diamond, 20 coins cost 19 / 10 + 1 = 2 and
    // 21 coins cost 20 / 10 + 1 = 3.
    m_resourceLackTipBuyPrice = (coins - 1) / Main::Instance->GameConfig->GetGoldToZuanShi() + 1;
    ResourceLackTipBtnBuyNum->SetNumber(m_resourceLackTipBuyPrice);
    ShowFreeOffer(Main::Instance->SDKManager->isShowGZH() &&
                  GongZhongManager::Instance().CanShow(GongZhongManager::GZType::Pet));
    ResourceLackTip->SetActive(true);
}

// Shows exactly one of the two buttons. Whether the free one is active is also the only record of
// the offer, and BtnBuyResourceLackOnClick reads it back.
void PastureTipWindow::ShowFreeOffer(bool free) {
    ResourceLackTipBtnFree->SetActive(free);
    ResourceLackTipBtnDiamond->SetActive(!free);
}

void PastureTipWindow::BtnBuyResourceLackOnClick() {
    AudioManager::PlayClick();
    if (ResourceLackTipBtnFree->ActiveSelf()) {
        GongZhongManager::Instance().Show(GongZhongManager::GZType::Pet);
        // The panel stays open with the diamond button in place of the free one, so the next press
        // goes on to the payment below.
        return ShowFreeOffer(false);
    }
    if (!FarmRules::Pay(ConsumeType::Diamond, m_resourceLackTipBuyPrice)) return;
    HidePanels();
    PastureController::Instance->DirectlyProduce(m_guid, FarmRules::PlayerLevel());
    BarnManager& barn = *Main::Instance->BarnManager;
    // The bought materials never enter the barn, so only the player's own share is taken out:
    // needing 5 and holding 2 uses up 2.
    for (const auto& [id, number] : Building().ProduceMat) barn.UseItems(id, std::min(number, barn.GetCount(id)));
}

void PastureTipWindow::OpenUITimeTip(const Value& guid) {
    Select(guid);
    // Without a marker the tip is still shown, at the position it had before.
    if (const Ref<PastureUIItem> marker = ScenePanelManager::Instance->GetPastureUIItem(m_guid)) {
        SceneObject& tip = TimeTip->Object();
        const Vec2 wanted(FarmPanels::InterfacePoint(marker->Object().Position()) + TimeTipOffset);
        // Hidden parts are included because Select has just hidden the tip, and its size is needed
        // before it is shown.
        const Rect extent = Widget::BoundsOf(tip, tip, Hidden::Include).value();
        // Keeps the whole tip on the screen. If it reaches 100 to either side of its origin on a
        // screen 1000 wide, x is held between 100 and 900, so a wanted 950 becomes 900.
        tip.SetLocalPosition(Vec3(glm::clamp(wanted, -extent.Min(), WidgetRoot::ScreenSize() - extent.Max()), 0));
    }
    TimeTip->Show(m_guid);
}

void PastureTipWindow::UpdateTime(const Value& countDown) {
    const auto [guid, remaining] = countDown.As<CountDownInfo>();
    // Countdowns of other slots arrive here too and must not overwrite the time and price of the
    // chosen one.
    if (guid == m_guid) TimeTip->UpdateTime(remaining);
}

void PastureTipWindow::BtnBuySpeedUpOnClick() {
    AudioManager::PlayClick();
    // The purchase is reported only if a price comes back, so a refused payment or a visit leaves
    // no record.
    if (const auto paid = TimeTip->BuySpeedUp()) Main::Instance->SDKManager->UmengBuy(FarmRules::SpeedUpItem, 1, *paid);
}

// Hides the time tip on a tap that hits no slot or a different one. A tap on the chosen slot
// leaves it alone.
void PastureTipWindow::Close02(const Value& clicked) {
    const Ref<Collider> collider = clicked.Or(Ref<Collider>());
    const Ref<PastureItem> slot = collider ? collider->Object().Get<PastureItem>() : nullptr;
    if (!slot || slot->GUID != m_guid) TimeTip->Hide();
}

}  // namespace tuvo

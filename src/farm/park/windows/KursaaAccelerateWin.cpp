/*
 * Shows the time left on a construction and what it costs to finish it now. `OnOpen` keeps the
 * land and the callback, places the panel and fills the labels, and `Tick` then keeps them
 * current. A tap either charges the diamonds and sets the land to `Land_Using`, or opens the
 * diamond window when there are too few; the panel closes in both cases.
 */
#include "farm/park/windows/KursaaAccelerateWin.h"

#include "core/GameConfig.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/resources/ResourceMgr.h"
#include "economy/PurchaseManager.h"
#include "engine/widgets/Label.h"
#include "farm/FarmPanels.h"
#include "farm/FarmRules.h"
#include "farm/park/KussaCamera.h"
#include "farm/park/ParkControl.h"
#include "platform/SDKManager.h"

namespace tuvo {
namespace {

constexpr int CloudEffect = 23005;
constexpr float CloudSeconds = 0.5f;

}  // namespace

REGISTER_BEHAVIOUR(KursaaAccelerateWin);

void KursaaAccelerateWin::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("JewelLbl", JewelLbl).Add("TimeLbl", TimeLbl).Add("AccelerateTrans", AccelerateTrans);
    fields.Handler("AccelerateOnClick", this, &KursaaAccelerateWin::AccelerateOnClick);
}

void KursaaAccelerateWin::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    m_landBase = args[0].As<LandBasePtr>();
    AccelerateAction = args[1].As<Callback>();
    AccelerateTrans->SetLocalPosition(FarmPanels::PanelAbove(args[2].As<Vec3>()));
    // Fills the labels at once instead of leaving old text until the next tick.
    Tick();
}

// A diamond for each full share of the whole minutes left, and one more for the rest. A rest of whole minutes short
// of one share, without seconds, costs nothing.
int KursaaAccelerateWin::PriceOf(TimeSpan left) {
    if (left <= TimeSpan()) return 0;
    // Seconds are cut off before the division. With a share of 10 minutes, 25:30 makes 2 shares
    // and costs 3, 8:01 makes none but costs 1 for its second, and 8:00 costs 0.
    const int shares = static_cast<int>(left.TotalMinutes()) / Main::Instance->GameConfig->GetPetSpeed();
    return shares != 0 || left.Seconds() > 0 ? shares + 1 : shares;
}

void KursaaAccelerateWin::Tick() {
    // A tick may come before `OnOpen` has set the land.
    if (!m_landBase) return;
    const TimeSpan left = m_landBase->BuildingTimeLeft();
    JewelLbl->SetNumber(PriceOf(left));
    // The hours are the total, not the hours of the day, so 26 hours read as 26 and not as 02.
    TimeLbl->SetText(Format("{:02}:{:02}:{:02}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds()));
}

void KursaaAccelerateWin::AccelerateOnClick() {
    // Worked out again at the tap rather than taken from the label, which only shows the price as
    // of the last tick. The same value is then tested, charged and reported.
    const int price = PriceOf(m_landBase->BuildingTimeLeft());
    if (Main::Instance->PurchaseManager->HasEnoughDiamondToSpend(price)) {
        AccelerateAction();
        const Ref<SceneObject> cloud = ResourceMgr::Instantiate(CloudEffect, RegularResType::Effect);
        // Land ids count from 1, the list from 0.
        cloud->SetPosition(KussaCamera::Instance->LandTransList.at(m_landBase->LandID() - 1)->Position());
        cloud->DestroyAfter(CloudSeconds);
        Main::Instance->PurchaseManager->ConsumeDiamond(price);
        Main::Instance->SDKManager->UmengBuy(FarmRules::SpeedUpItem, 1, price);
        ParkControl::Instance().UpdateLandStatus(*m_landBase, LandStatus::Land_Using);
    } else {
        GameStateManager::Instance().FireAction(GameAction::OpenDiamondWindow);
    }
    Close();
}

}  // namespace tuvo

/*
 * Runs the lucky wheel's window, from paying for a turn to showing its prize, and the ways to get
 * more energy. OnClick takes the energy, draws and credits the prize, then StartRotate plays the
 * turn and ShowPrize ends it. m_spinning is set for that whole time and blocks a second turn and
 * the close button. Beside this, Tick keeps the video button and its countdown up to date, and the
 * advertisement callbacks add energy even if the window has gone.
 */
#include "progression/wheel/Zhuanpanwindow.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "economy/GiftManager.h"
#include "economy/PurchaseManager.h"
#include "engine/tween/Tween.h"
#include "framework/EventBus.h"
#include "framework/util/SceneObjectUtils.h"
#include "net/BaseService.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"
#include "progression/guide/GuideManager.h"
#include "progression/rewards/ExRewardWindow.h"
#include "ui/WindowManager.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

constexpr int FullTurns = 10;
constexpr float SpinSeconds = 4;
constexpr float RestSeconds = 1.5f;
constexpr float PrizeRetrySeconds = 0.2f;

constexpr int EnergyPrice = 50;
constexpr int BoughtEnergy = 20;
constexpr int FreeEnergy = 5;
constexpr int EnergyAdsPerDay = 3;
constexpr const char* EnergyPlacement = "zhuanpannengliang";

bool TutorialIsOver() { return GuideManager::Instance().IsFinishAll(); }
// The count is per day, so the button can come back when OnNewDay runs.
bool HasEnergyAdsLeft() { return Main::Instance->AdsManager->GetAdsNum(EnergyPlacement) < EnergyAdsPerDay; }

// An advertisement may end after the window is gone: the energy is still added, and only the label
// is skipped.
void GiveEnergy(Ref<Zhuanpanwindow> window, int energy) {
    Main::Instance->UserManager->AddUserEnergy(energy);
    if (window) window->UpdateLabel();
}

// The turn has already credited the prize once, so the video credits the same amount again and the
// window shows the sum. For 50 experience: 50 at the turn, 50 here, 100 on show. The item is
// captured by value because the callback runs later.
void XYZPAdsBtnClick(const Cmd::ExchangeItem& item) {
    Analytics::Report(UmengEvents::ev_zhuanpanshuangbei_click);
    Main::Instance->AdsManager->ShowAndroidNewAds(
        AdsManager::AndroidAdsType::XYZPShuangBeiJiangLi, [item](const Value&) {
            Analytics::Report(UmengEvents::ev_zhuanpanshuangbei_get);
            WheelPrize::Credit(item);
            ExRewardWindow::Show({std::vector{Cmd::ExchangeItem{item.id, 2 * item.num}}});
        });
}

}  // namespace

REGISTER_BEHAVIOUR(Zhuanpanwindow);

void Zhuanpanwindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("RotateWheel", RotateWheel)
        .Add("EnergyLabel", EnergyLabel)
        .Add("LevelLabels", LevelLabels)
        .Add("food", food)
        .Add("ZhuanpanEffect", ZhuanpanEffect)
        .Add("ButtonEffect", ButtonEffect)
        .Add("XuanzhongEffect", XuanzhongEffect)
        .Add("BuyWindow", BuyWindow)
        .Add("FreeWindow", FreeWindow)
        .Add("EnergyAdsBtnObj", EnergyAdsBtnObj)
        .Add("energyAdsText", energyAdsText);
    fields.Handler("OnClick", this, &Zhuanpanwindow::OnClick)
        .Handler("CloseWindow", this, &Zhuanpanwindow::CloseWindow)
        .Handler("BuyWindowOpen", this, &Zhuanpanwindow::BuyWindowOpen)
        .Handler("BuyWindowClose", this, &Zhuanpanwindow::BuyWindowClose)
        .Handler("BuyButton", this, &Zhuanpanwindow::BuyButton)
        .Handler("EnergyAdsBtnClick", this, &Zhuanpanwindow::EnergyAdsBtnClick)
        .Handler("AdsBtnClick", this, &Zhuanpanwindow::AdsBtnClick)
        .Handler("FreeWindowClose", this, &Zhuanpanwindow::FreeWindowClose);
}

void Zhuanpanwindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    SceneObjectUtils::SetAllActive({BuyWindow, FreeWindow, ButtonEffect}, false);
    HideHighlights();
    // OnClose cancels the steps that would have cleared this flag, so a turn cut short must not
    // leave the wheel blocked when it opens again.
    m_spinning = false;
    RotateWheel->SetLocalEuler(Vec3(0));
    ShowEnergyAdsBtn();
    // Paired with the removal in OnClose.
    Main::Instance->EventBus->AddListener(EventId::NEW_DAY, {this, &Zhuanpanwindow::OnNewDay});
}

void Zhuanpanwindow::ShowEnergyAdsBtn() {
    EnergyAdsBtnObj->Object().SetActive(TutorialIsOver() && HasEnergyAdsLeft() &&
                                        Main::Instance->SDKManager->IsShowAds(EnergyPlacement));
}

// A wheel left open over midnight shows the new day's energy, and offers the day's videos for more again.
void Zhuanpanwindow::OnNewDay() {
    UpdateLabel();
    ShowEnergyAdsBtn();
}

void Zhuanpanwindow::OnActive() {
    WindowBase::OnActive();
    UpdateLabel();
}

void Zhuanpanwindow::OnClose() {
    WindowBase::OnClose();
    Main::Instance->EventBus->RemoveListener(EventId::NEW_DAY, {this, &Zhuanpanwindow::OnNewDay});
    Main::Instance->PetManager->CanShowLevelUp = true;
    // The delayed calls and the tween hold a plain pointer to this window, so they must not
    // outlive its closing. An item prize is already credited by then.
    CancelAllCalls();
    Tween::KillAll(*RotateWheel);
}

void Zhuanpanwindow::Tick() {
    // During the tutorial ShowEnergyAdsBtn keeps the button hidden, so there is nothing to update.
    if (TutorialIsOver()) UpdateEnergyAdsUI();
}

// False as well when the wheel's window is not there.
bool Zhuanpanwindow::IsTurning() {
    const auto wheel = WindowManager::GetWindow(WindowType::ZhuanPanWindow).As<Zhuanpanwindow>();
    return wheel && wheel->m_spinning;
}

void Zhuanpanwindow::UpdateLabel() {
    EnergyLabel->SetNumber(Main::Instance->UserManager->GetUserEnergy());
    for (const Ref<Label>& label : LevelLabels) label->SetText(Format("X{}", Main::Instance->MainGameLogic->Level()));
    // The same lookup that ForDraw uses, so the picture shows the product that would be won.
    food->SetSpriteName(PurchaseManager::GetRewardIcon(WheelPrize::GetFarmHighestID()));
}

void Zhuanpanwindow::OnClick() {
    AudioManager::PlayClick();
    // Comes before the payment, so a tap during a turn costs no energy.
    if (m_spinning) return;
    if (!Main::Instance->UserManager->UseUserEnergy()) return BuyWindowOpen();

    UpdateLabel();
    // Switched off first so that the effect starts afresh when it is still active from the last
    // turn.
    ButtonEffect->SetActive(false);
    ButtonEffect->SetActive(true);
    Analytics::Report(UmengEvents::ev_zhuanpan_1101);
    const WheelPrize prize = WheelPrize::Draw();
    // Credited before the wheel moves, so the prize does not depend on the animation reaching its
    // end.
    WheelPrize::Credit(prize.Item);
    StartRotate(prize);
}

// Nothing here is cancelled when another window covers the wheel: it must always come to rest.
void Zhuanpanwindow::StartRotate(const WheelPrize& prize) {
    m_spinning = true;
    HideHighlights();
    const auto turn = [this](float degrees) { RotateWheel->SetLocalEuler({0, 0, -degrees}); };
    // Counted from zero on each turn, not from where the wheel last stopped. The 1000 coins at 72
    // degrees make 10 * 360 + 72 = 3672 degrees in 4 seconds. The prize shows 1.5 seconds later.
    Tween::Number(*RotateWheel, 0, FullTurns * 360 + prize.Angle, SpinSeconds, turn).OnComplete([this, prize] {
        ZhuanpanEffect->SetActive(true);
        // The window's layout needs an effect for each of the ten sectors, as at() throws for a
        // missing one.
        XuanzhongEffect.at(prize.Highlight)->SetActive(true);
        CallLater("ShowPrize", RestSeconds, [this, prize] { ShowPrize(prize.Item); });
    });
}

void Zhuanpanwindow::ShowPrize(const Cmd::ExchangeItem& item) {
    if (item.id == WheelPrize::RoomVisit) {
        // The visit takes the player away from the world: rewards that came over the wheel meanwhile, such as a late
        // gift code's, are taken first, or they would stay behind the visit unseen.
        if (ExRewardWindow::IsShowing()) {
            // m_spinning stays set while this waits, so the wheel can neither be closed by its
            // button nor turned again before the visit.
            CallLater("ShowPrize", PrizeRetrySeconds, [this, item] { ShowPrize(item); });
            return;
        }
        // Cleared before the action, so that IsTurning is already false for whatever the action
        // sets off.
        m_spinning = false;
        GameStateManager::Instance().FireAction(GameAction::ZhuanPanVisitRoom);
        return;
    }
    m_spinning = false;
    // Rewards already on show keep their place; the prize and its doubling come once they are closed.
    const Value doubling = TutorialIsOver() ? Value(Callback([item] { XYZPAdsBtnClick(item); })) : Value();
    // Display only, as OnClick has credited the item. During the tutorial the last value is empty
    // and no doubling is handed over.
    ExRewardWindow::Show({std::vector{item}, nullptr, nullptr, nullptr, doubling});
}

void Zhuanpanwindow::HideHighlights() {
    ZhuanpanEffect->SetActive(false);
    SceneObjectUtils::SetAllActive(XuanzhongEffect, false);
}

void Zhuanpanwindow::CloseWindow() {
    if (!m_spinning) CloseWithSound();
}

// Without enough diamonds nothing is spent, and the gift offer opens while this small window stays
// up.
void Zhuanpanwindow::BuyButton() {
    if (!Main::Instance->PurchaseManager->HasEnoughDiamondToSpend(EnergyPrice))
        return Main::Instance->GiftManager->OpenDiamondGift();
    Main::Instance->PurchaseManager->ConsumeDiamond(EnergyPrice);
    GiveEnergy(this, BoughtEnergy);
    BuyWindowClose();
}

void Zhuanpanwindow::UpdateEnergyAdsUI() {
    const bool online = Main::Instance->GameNetwork->HasNet();
    canclick = online && Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::ZhuanPanNengLiang);
    energyAdsText->Object().SetActive(online && HasEnergyAdsLeft());
    // This only hides the button; OnOpen and OnNewDay decide whether it shows.
    if (!HasEnergyAdsLeft()) EnergyAdsBtnObj->Object().SetActive(false);
    // Has to run before SetEnabled below: it compares with the last tick's state, so the report
    // goes out when the button becomes usable and not on each tick.
    if (canclick && !EnergyAdsBtnObj->Enabled()) Analytics::Report(UmengEvents::ev_zhuanpannengliang_show);
    EnergyAdsBtnObj->SetEnabled(canclick);

    // The cooldown is kept as an end time. If it ends 90 seconds from now the label reads
    // 00:01:30; one already past counts as 0.
    const auto left = TimeSpan::FromSeconds(std::max<std::int64_t>(
        Main::Instance->AdsManager->GetAdsCoolTime(EnergyPlacement) - ServiceTime::CurUnixTime(), 0));
    energyAdsText->SetText(canclick ? "领取能量"
                                    : Format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
}

void Zhuanpanwindow::EnergyAdsBtnClick() {
    Analytics::Report(UmengEvents::ev_zhuanpannengliang_click);
    // Cleared with the tap, so a second tap before the next tick cannot start another video. While
    // the cooldown runs online, a tap does nothing more than the report above.
    if (std::exchange(canclick, false)) {
        Main::Instance->AdsManager->ShowAndroidNewAds(AdsManager::AndroidAdsType::ZhuanPanNengLiang,
                                                      [window = Ref(this)](const Value&) {
                                                          Analytics::Report(UmengEvents::ev_zhuanpannengliang_get);
                                                          GiveEnergy(window, 1);
                                                      });
    } else if (!Main::Instance->GameNetwork->HasNet()) {
        BaseService::NetWorkError();
    }
}

void Zhuanpanwindow::AdsBtnClick() {
    const auto done = [window = Ref(this)](const Value&) {
        GiveEnergy(window, FreeEnergy);
        if (window) window->FreeWindow->SetActive(false);
    };
    Main::Instance->AdsManager->ShowIosAds("zhuanpan", done, {}, AdsManager::IosAdsType::Zhuan);
}

// Turning down the free offer leads to the one for diamonds.
void Zhuanpanwindow::FreeWindowClose() {
    FreeWindow->SetActive(false);
    BuyWindowOpen();
}

}  // namespace tuvo

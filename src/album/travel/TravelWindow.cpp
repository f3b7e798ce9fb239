/*
 * Runs the travel window: energy, advertisement, outing and album. An outing starts its request
 * and a timed animation together; the answer's photo id is left in curTravelId, and the animation
 * reads it at its end to open either that photo or the album with a failure tip. The isTraveling
 * flag marks that span and blocks closing, the album and a second outing. Two one-second timers
 * count down to stored end times, and OnClose undoes whatever an interrupted outing left changed.
 */
#include "album/travel/TravelWindow.h"

#include "album/travel/TravelManager.h"
#include "album/travel/TravelPanel.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "economy/GiftManager.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/util/SceneObjectUtils.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/pastimes/TravelService.h"
#include "pet/CharacterData.h"
#include "pet/OwnPet.h"
#include "pet/touch/TouchRemapper.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

constexpr AudioEnum SetOffSound = static_cast<AudioEnum>(8001);
constexpr AudioEnum WaveSound = static_cast<AudioEnum>(3500);

AdsManager& Ads() { return *Main::Instance->AdsManager; }

// Whole seconds left until a real time, never below zero.
int SecondsUntil(double realTime) { return static_cast<int>(std::max(std::lround(realTime - Clock::RealTime()), 0L)); }

}  // namespace

REGISTER_BEHAVIOUR(TravelWindow);

void TravelWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("BottomPanel", BottomPanel)
        .Add("CloseContainer", CloseContainer)
        .Add("TopContainer", TopContainer)
        .Add("tPanel", tPanel)
        .Add("EnergyLabel", EnergyLabel)
        .Add("AdsLabel", AdsLabel)
        .Add("AdsBtnObj", AdsBtnObj)
        .Add("Effect", Effect);
    // Handlers are bound under string names, which the compiler does not compare with the methods
    // beside them.
    fields.Handler("CloseBtnClick", this, &TravelWindow::CloseBtnClick)
        .Handler("EnergyBtnClick", this, &TravelWindow::EnergyBtnClick)
        .Handler("AdsBtnClick", this, &TravelWindow::AdsBtnClick)
        .Handler("TravelBtnClick", this, &TravelWindow::TravelBtnClick)
        .Handler("PhotoBtnClick", this, &TravelWindow::PhotoBtnClick)
        .Handler("TravelPanelCloseBtnClick", this, &TravelWindow::TravelPanelCloseBtnClick);
}

// 3725 seconds gives 01:02:05: one hour, then 125 left over as two minutes and five seconds.
std::string TravelWindow::TimeText(int seconds) {
    return Format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Minutes do not roll over into hours, so 3725 seconds would read 62:05.
std::string TravelWindow::CoolText(int seconds) { return Format("{:02}:{:02}", seconds / 60, seconds % 60); }

void TravelWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Reset on each opening, since CloseBtnClick may have left it true and the outing button would
    // then do nothing.
    m_leaving = false;
    touchObj = Scenes::FindFirst<TouchRemapper>();
    OnEnergyChange();
    ShowAds();
    EventBus& events = *Main::Instance->EventBus;
    events.AddListener(EventId::Travel_Energy_Change, {this, &TravelWindow::OnEnergyChange});
    events.AddListener(EventId::Travel_Reward_Change, {this, &TravelWindow::OnRewardChange});
    events.AddListener(EventId::NEW_DAY, {this, &TravelWindow::OnNewDay});
}

void TravelWindow::OnClose() {
    WindowBase::OnClose();
    EventBus& events = *Main::Instance->EventBus;
    events.RemoveListener(EventId::Travel_Energy_Change, {this, &TravelWindow::OnEnergyChange});
    events.RemoveListener(EventId::Travel_Reward_Change, {this, &TravelWindow::OnRewardChange});
    events.RemoveListener(EventId::NEW_DAY, {this, &TravelWindow::OnNewDay});
    // Hiding the window stops the outing where it is, so whatever it changed is put back here.
    StopRoutine("Travel");
    // Repeats what the end of TravelSequence does, for the case where the routine was stopped
    // before it got there.
    EndOuting();
    SceneObjectUtils::SetAllActive({EffectObj}, false);
    if (BottomPanel) {
        // The slide is stopped before the panel is put back at height 0, otherwise a running tween
        // would move it away again.
        Tween::KillAll(*BottomPanel);
        const Vec3 place = BottomPanel->LocalPosition();
        BottomPanel->SetLocalPosition({place.x, 0, place.z});
    }
    if (touchObj) touchObj->SetEnabled(true);
    isTraveling = false;
    m_photoMissed = false;
}

void TravelWindow::EndOuting() {
    if (!Pet().Model()) return;
    if (const auto data = Pet().Data()) data->InitShadow();
    if (Pet().TuvoSlotController) Pet().TuvoSlotController->OnTravelEnd();
}

void TravelWindow::OnEnergyChange(const Value&) {
    const int energy = TravelManager::Instance().Energy();
    if (energy >= 1) {
        EnergyLabel->SetText(Format("拥有{}", energy));
        // With energy in hand the label shows the amount, so the countdown must stop or its next
        // tick would write the time over it.
        CancelCall("LevelTime");
        return;
    }
    levelT = TravelManager::Instance().GetLeveTime();
    if (levelT < 1) return;
    levelEndsAt = Clock::RealTime() + levelT;
    ChangeTimeLabel();
    CallRepeatedly("LevelTime", 1, 1, {this, &TravelWindow::LevelTime});
}

void TravelWindow::LevelTime() {
    // Worked out afresh from the end time rather than counted down, so late or skipped ticks add
    // no drift. With 59.6 seconds to go it shows 60, and once the end has passed it stays at 0.
    levelT = SecondsUntil(levelEndsAt);
    ChangeTimeLabel();
    if (levelT != 0) return;
    // Stopped before the data is asked for, so that the request goes out once and not again on
    // each later tick.
    CancelCall("LevelTime");
    TravelManager::Instance().GetTravelData(false);
}

void TravelWindow::ChangeTimeLabel() { EnergyLabel->SetText(TimeText(std::max(levelT, 0))); }

void TravelWindow::AdsLabelUpdate(int t) { AdsLabel->SetText(CoolText(std::max(t, 0))); }

void TravelWindow::OnRewardChange(const Value&) {
    if (tPanel) tPanel->FreshRewardUI(-2);
}

void TravelWindow::ShowAdsButton() {
    const bool shown = Ads().CanShowTravelAds();
    // Reported only when the button goes from hidden to shown, which is why the old condition is
    // read before SetActive changes it.
    if (shown && !AdsBtnObj->ActiveSelf()) Analytics::Report(UmengEvents::ev_jiaoyoujiemianenergy_show);
    AdsBtnObj->SetActive(shown);
}

// The day's free energy comes back when the day ends with the window open.
void TravelWindow::OnNewDay() {
    // A button already on show keeps its label and its running cool-down.
    if (!AdsBtnObj->ActiveSelf()) ShowAds();
}

void TravelWindow::ShowAds() {
    ShowAdsButton();
    // A hidden button needs neither a label nor a timer.
    if (!AdsBtnObj->ActiveSelf()) return;
    const int left = Ads().GetTravelCoolLeftTime();
    if (left < 1) {
        AdsLabel->SetText("免费能量");
        return;
    }
    coolTime = left;
    coolEndsAt = Clock::RealTime() + left;
    AdsLabelUpdate(coolTime);
    CallRepeatedly("TimeCooling", 1, 1, {this, &TravelWindow::TimeCooling});
}

void TravelWindow::TimeCooling() {
    coolTime = SecondsUntil(coolEndsAt);
    AdsLabelUpdate(coolTime);
    if (coolTime >= 1) return;
    CancelCall("TimeCooling");
    AdsLabel->SetText("免费能量");
    // Asks again whether the advertisement may be shown, so the button can also disappear at the
    // end of its cool-down.
    ShowAdsButton();
}

void TravelWindow::AdsBtnClick() {
    Log::Info(Format("服务器时间: {}", ServiceTime::CurUnixTime()));
    // The button stays visible while it cools down, so a press in that time has to be ignored
    // here.
    if (Ads().GetTravelCoolLeftTime() > 0) return;
    Analytics::Report(UmengEvents::ev_jiaoyoujiemianenergy_click);
    Ads().ShowTravelAds({this, &TravelWindow::AdsDoneDel});
}

void TravelWindow::AdsDoneDel(const Value&) {
    Analytics::Report(UmengEvents::ev_jiaoyoujiemianenergy_get);
    TravelManager::Instance().AddNeedAddEnergy(1);
    TravelManager::Instance().AddEnergyToService();
    // Run last, so that the label and timer start from the cool-down that holds after the
    // advertisement.
    ShowAds();
}

void TravelWindow::CloseBtnClick() {
    if (isTraveling) return;
    AudioManager::PlayClick();
    // Takes the result of the action: if the close is not accepted, the flag stays false and
    // outings can still start.
    m_leaving = GameStateManager::Instance().FireAction(GameAction::BackButton);
}

void TravelWindow::EnergyBtnClick() { Main::Instance->GiftManager->ShowGiftWindow(TravelManager::EnergyGift, true); }

void TravelWindow::TravelBtnClick() {
    DoTravelBtnClick();
    Analytics::Report(UmengEvents::ev_button_travel);
}

void TravelWindow::DoTravelBtnClick() {
    // Pressed in the frame in which another finger closed the window: the outing would cost its energy unseen.
    if (isTraveling || m_leaving) return;
    TravelManager& travel = TravelManager::Instance();
    if (!travel.CanTravel()) return Main::Instance->GiftManager->ShowGiftWindow(TravelManager::EnergyGift, true);
    // The old id is cleared and isTraveling set before the request is sent. Otherwise the previous
    // photo could pass for the new one, or a quick answer would be treated as a late one.
    curTravelId = 0;
    isTraveling = true;
    m_photoMissed = false;
    SlideBottom(BottomOutY);
    if (touchObj) touchObj->SetEnabled(false);
    ShowEffect();
    Pet().TuvoSlotController->OnTravelStart();
    Main::Instance->GameNetwork->TravelService->Travel();
    // The routine does not wait for the answer. The id has 6.5 + 1.2 + 1.95 = 9.65 seconds to
    // arrive before ShowPhotoPage looks for it.
    StartRoutine("Travel", TravelSequence());
}

void TravelWindow::SlideBottom(float y) {
    const Vec3 place = BottomPanel->LocalPosition();
    // Ends a slide still under way, so that two tweens do not pull the panel to different heights.
    Tween::KillAll(*BottomPanel);
    Tween::LocalMove(*BottomPanel, {place.x, y, place.z}, 1);
}

// The effect is cloned for the first outing and only hidden afterwards, so later outings switch
// the same copy on again.
void TravelWindow::ShowEffect() {
    if (EffectObj) {
        EffectObj->SetActive(true);
    } else if (Effect) {
        EffectObj = Effect->Clone(Object());
    }
}

Routine TravelWindow::TravelSequence() {
    TuvoAnim("hiking_clothes");
    AudioManager::PlaySound(SetOffSound);
    co_await Seconds(6.5f);
    TravelManager::Instance().StartRun();
    co_await Seconds(1.2f);
    SceneObjectUtils::SetAllActive({EffectObj}, false);
    MoveTuvo();
    AudioManager::PlaySound(WaveSound);
    co_await Seconds(1.95f);
    // The page opens a moment before the pet is reset and hidden, so isTraveling is already false
    // while the last steps still run.
    ShowPhotoPage();
    co_await Seconds(0.1f);
    EndOuting();
    Pet().Hide();
}

void TravelWindow::ShowPhotoPage() {
    SetControlsShown(false);
    tPanel->SetManager(this);
    isTraveling = false;
    // An id that came in time opens its photo. With 0 the album opens under a failure tip, and
    // m_photoMissed lets an id that comes later still take the tip's place.
    if (curTravelId != 0) return tPanel->Jump(curTravelId);
    tPanel->Show();
    m_failedTip = TipsWindow::Show("网络异常，郊游失败了！");
    m_photoMissed = true;
}

// The tip on screen must be the very one ShowPhotoPage opened: another message in the same window
// type, or a closed tip, means the player has moved on. The panel must also still be open and at
// func0.
bool TravelWindow::WaitsForLatePhoto() const {
    const bool tipUp = m_failedTip && !m_failedTip->Closed &&
                       WindowManager::GetWindow(WindowType::TipsWindow).Get() == m_failedTip.Get();
    return m_photoMissed && tipUp && tPanel && tPanel->Object().ActiveSelf() && TravelPanel::func == TravelPanel::func0;
}

void TravelWindow::ShowLatePhoto(int photoId) {
    // Cleared first, so a further id goes to PhotoJoined and does not jump the album a second
    // time.
    m_photoMissed = false;
    WindowManager::CloseWindow(m_failedTip);
    tPanel->Jump(photoId);
}

void TravelWindow::PhotoJoined() {
    // A hidden panel is left alone, because ShowPhoto lays it out afresh when it opens.
    if (tPanel && tPanel->Object().ActiveSelf()) tPanel->Fresh();
}

void TravelWindow::SetControlsShown(bool shown) {
    SceneObjectUtils::SetAllActive({BottomPanel, CloseContainer, TopContainer}, shown);
}

void TravelWindow::PhotoBtnClick() {
    // During an outing the album would take the outing's photo away from it.
    if (isTraveling) return;
    Pet().Hide();
    ShowPhoto();
}

void TravelWindow::ShowPhoto() {
    SetControlsShown(false);
    tPanel->Show();
    // Photos may have come since the page was last laid out, with the server's data or an outing's late answer.
    tPanel->Fresh();
    if (touchObj) touchObj->SetEnabled(false);
    tPanel->SetManager(this);
    isTraveling = false;
}

void TravelWindow::TravelPanelCloseBtnClick() {
    // Leaving the album gives up the wait for a late photo; one that arrives afterwards only joins
    // the album.
    m_photoMissed = false;
    Pet().BackFormWindow();
    tPanel->Hide();
    if (touchObj) touchObj->SetEnabled(true);
    SetControlsShown(true);
    ShowAdsButton();
    // After an outing the panel is still at -220 and slides back up; when the album was opened by
    // its button it normally sits at 0 and needs no tween.
    if (BottomPanel->LocalPosition().y != 0) SlideBottom(0);
    if (TravelManager::Instance().CheckTravel) TravelManager::Instance().GetTravelData(false);
}

void TravelWindow::CloseBtnShow(bool isShow) { SceneObjectUtils::SetAllActive({CloseContainer}, isShow); }

void TravelWindow::TuvoAnim(const std::string& name) {
    // A pet without an animator skips the animation, and the outing's timing goes on unchanged.
    if (Pet().Animator) Pet().Animator->Play(name);
}

void TravelWindow::MoveTuvo() {
    if (const auto data = Pet().Data()) data->TravelShadowOut(1.5f);
    TuvoAnim("hiking_wave");
}

}  // namespace tuvo

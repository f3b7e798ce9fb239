/*
 * Drives the indoor display: which buttons, effects, panels and advertisements show in which room.
 * A room change runs through three hooks: PreEnter selects the room's button, Enter brings back
 * the window and its overlay and sets the buttons, Exit hides them and calls off flying rewards.
 * Visibility is worked out from the current state, the guide, the purchases and the advertisements
 * on offer. Rewards fly in the overlay held in AlwaysTopWindow, which gets its targets from
 * HandOverIconPositions a frame after activation.
 */
#include "ui/hud/MainWindow.h"

#include "album/PaintWindow.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "economy/GiftManager.h"
#include "economy/SDKProduct.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "framework/Assert.h"
#include "framework/EventBus.h"
#include "framework/GameLog.h"
#include "framework/util/SceneObjectUtils.h"
#include "minigames/fruit/ThrowFruitManager.h"
#include "net/GameNetwork.h"
#include "net/services/social/FriendSysService.h"
#include "pet/CharacterController.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/WebPages.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/BannerAdsController.h"
#include "platform/promotions/WechatAdsManager.h"
#include "progression/guide/GuideManager.h"
#include "progression/guide/GuideMessageID.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/rewards/ExRewardWindow.h"
#include "progression/tasks/TaskManager.h"
#include "rooms/CommonRoomState.h"
#include "rooms/RoomButtons.h"
#include "rooms/teeth/WashState.h"
#include "ui/WindowManager.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "ui/helpers/ScreenAdapter.h"
#include "ui/hud/HudButtons.h"
#include "ui/hud/LevelBannerContainer.h"

namespace tuvo {
namespace {

// Showing and hiding must name the same place, or HideBannerAds would not reach the banner that
// ShowBannerAds asked for.
constexpr const char* BannerPlace = "banner_room";
constexpr int FruitGameFriendList = 5;

using SceneObjectUtils::SetAllActive;

// Takes a pointer to a member, so one helper can compare the current state with whichever state
// slot the caller names.
template <class State>
bool IsCurrent(StateSlot<State> GameStateManager::*state) {
    const GameStateManager& states = GameStateManager::Instance();
    return states.CurrentState == states.*state;
}

bool IsAsleep() { return Main::Instance->MainGameLogic->IsSleeping(); }
bool OffersPaintAd() {
    // Both must hold: an advertisement is ready, and the picture book still has something locked.
    return Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::JieSuoHuaBen) && PaintWindow::Locked();
}

}  // namespace

REGISTER_BEHAVIOUR(MainWindow);

// Rewards that wait their turn count as in front, also in the frame between one list's close and the next one's
// opening.
bool MainWindow::IsPlayerFreeOn(WindowType display) {
    // Three conditions: the given display is the current window, no reward list is up or due, and
    // the game has the focus.
    return WindowManager::GetCurrentWindow() == display && !ExRewardWindow::IsShowing() && Frame::IsFocused();
}

void MainWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    // The order is part of the contract. RoomButton uses the numeric value of a Level or a
    // MainXpStar::Type as the index, and ShowRoomButtons counts from the front, so terrace,
    // kitchen, bathroom and bedroom must stay 0 to 3.
    fields.Add("TerraceButtonContainerRef", m_roomContainers[0]).Add("KitchenButtonContainerRef", m_roomContainers[1]);
    fields.Add("BathroomButtonContainerRef", m_roomContainers[2]).Add("BedroomButtonContainerRef", m_roomContainers[3]);
    fields.Add("RoomButtonsController", RoomButtonsController).Add("LevelBannerContainer", LevelBannerContainer);
    fields.Add("TopContainer", TopContainer).Add("RightContainer", RightContainer);
    fields.Add("FarmGameContainerRef", FarmGameContainerRef).Add("LevelBannerRef", LevelBannerRef);
    fields.Add("CoinRef", CoinRef).Add("DiamondRef", DiamondRef);
    fields.Add("NewBtnRef", NewBtnRef).Add("VipBtnRef", VipBtnRef).Add("WechatBtnRef", WechatBtnRef);
    fields.Add("NewcomerBtn", NewcomerBtn);
    fields.Add("FourThreeBtnRef", FourThreeBtnRef)
        .Add("TravelBtnObj", TravelBtnObj)
        .Add("FarmGameBtnRef", FarmGameBtnRef);
    fields.Add("VisitBtnRef", VisitBtnRef).Add("PaintBtnRef", PaintBtnRef).Add("PaintAdsLabel", PaintAdsLabel);
    fields.Add("PetBtnRef", PetBtnRef).Add("PotionBtnRef", PotionBtnRef).Add("ActivityBtnRef", ActivityBtnRef);
    fields.Add("SignInBtnRef", SignInBtnRef).Add("OnlineBtnRef", OnlineBtnRef);
    fields.Add("WardrobeTarget", WardrobeTarget)
        .Add("OtherButtons", OtherButtons)
        .Add("TerraceButtons", TerraceButtons)
        .Add("TopRows", TopRows)
        .Add("LiftedButtons", LiftedButtons);
    fields.Add("SleepAdsBtnRef", SleepAdsBtnRef)
        .Add("EnergyBtnObj", EnergyBtnObj)
        .Add("EnergyKitchenBtnObj", EnergyKitchenBtnObj);
    fields.Add("TopHeadAdsObj", TopHeadAdsObj).Add("ShuaYaJiangLi", ShuaYaJiangLi).Add("WechatAdsObj", WechatAdsObj);
    fields.Add("ShowBtnContainer", ShowBtnContainer)
        .Add("SettingPanel", SettingPanel)
        .Add("mainGiftPanel", mainGiftPanel);
    fields.Add("Particles", Particles)
        .Add("ZzzGo", ZzzGo)
        .Add("ZzzTemplate", ZzzTemplate)
        .Add("LevelUpEffect", LevelUpEffect);
    fields.Add("WantToEffect", WantToEffect).Add("WantToAnim", WantToAnim).Add("WantToSprite", WantToSprite);
    fields.Add("WantToBubbles", WantToBubbles)
        .Add("DreamEffectName", DreamEffectName)
        .Add("adsController", adsController);
    fields.Handler("ParrotOnClick", this, &MainWindow::ParrotOnClick);
    fields.Handler("BtnNewcomerPackageOnClick", this, &MainWindow::BtnNewcomerPackageOnClick);
}

void MainWindow::OnCreate() {
    WindowBase::OnCreate();
    // Done once per window, because the adapter adds to the present offsets and a second pass
    // would shift everything twice.
    AdaptToScreen();
    ActivityBtnRef->Find("Icon")->Get<Sprite>()->SetSpriteName(
        Main::Instance->SDKManager->isShowPromotion() ? "button35_z" : "button31_z");
    Instance = this;
    RegistGuideMsg(true);
    CreateSleepMarker();
    // The overlay is a window of its own that can be closed apart from this one, so the pointer is
    // tested before later uses and renewed in OnCommonRoomStateEnter.
    AlwaysTopWindow = WindowManager::OpenWindow(WindowType::PetAlwaysTopWindow).As<PetAlwaysTopWindow>();
    if (Main::Instance->UserManager->IsSelectRole())
        GuideManager::Instance().CheckGuide(GuideEnum::TouchTuvo, GuideEnum::GoToPet);
    StripForResumedFirstDay();
}

void MainWindow::AdaptToScreen() {
    const ScreenAdapter& adapter = *ScreenAdapter::Instance;
    adapter.ChangeTopAchor(TopContainer, 0);
    adapter.ChangeRightAchor(RightContainer);
    for (const Ref<SceneObject>& row : TopRows) adapter.ChangeTopAchor(row, 0);
    // The calls above test for a notch themselves; the loop below does not, and without one it
    // would lower the buttons by 10.
    if (!adapter.NeedAdapter()) return;
    // With a notch height of 30 each button rises by 30 - 10 = 20 units.
    for (const Ref<SceneObject>& button : LiftedButtons)
        button->SetLocalPosition(button->LocalPosition() + Vec3(0, adapter.TopHeight() - 10, 0));
}

void MainWindow::CreateSleepMarker() {
    // The marker is made once and then only switched on and off on entering a room. It starts
    // hidden.
    ZzzEffectTrans = ZzzTemplate->Clone(ZzzGo);
    ZzzEffectTrans->SetLocalPosition(Vec3(0));
    ZzzEffectTrans->SetLocalEuler({0, 0, 15});
    ZzzEffectTrans->SetActive(false);
}

void MainWindow::OnActivate() {
    // These listeners live from activation to deactivation, so a covered display does not react to
    // experience gains. The guide's messages are registered from creation to release instead.
    Main::Instance->EventBus->AddListener(EventId::PLAY_XP_EFFECT, {this, &MainWindow::OnPlayXpEffect});
    Main::Instance->EventBus->AddListener(EventId::Pet_Hide_RewardTag, {this, &MainWindow::HideWechatAds});
    // The outdoor display moves the overlay's targets to its own counters.
    StartRoutine(HandOverIconPositions());
}

void MainWindow::OnDeactivate() {
    // Stands before the test for Main, so the bubbles shrink at shutdown too.
    ScaleWantBubbles(0);
    if (!Main::Instance) return;
    Main::Instance->EventBus->RemoveListener(EventId::PLAY_XP_EFFECT, {this, &MainWindow::OnPlayXpEffect});
    Main::Instance->EventBus->RemoveListener(EventId::Pet_Hide_RewardTag, {this, &MainWindow::HideWechatAds});
}

void MainWindow::OnRelease() {
    WindowBase::OnRelease();
    if (Main::Instance) RegistGuideMsg(false);
}

void MainWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    GameLog::Info("main window open");
    HideWechatAds();
    // While a guide runs, the gift and travel buttons are left as they are.
    if (!GuideManager::Instance().IsGuiding()) {
        ShowGiftButtons();
        ShowTravelBtn();
    }
    SetAllActive({EnergyBtnObj, EnergyKitchenBtnObj}, false);
    // An open setting panel keeps the particles off, as ShowSettingPanel left them.
    if (!SettingPanel->ActiveSelf()) ChangeParticles(true);
}

Routine MainWindow::HandOverIconPositions() {
    co_await NextFrame();
    // Looked up after the wait, since the overlay may have been closed in that frame.
    if (!AlwaysTopWindow) co_return;
    AlwaysTopWindow->SetCoinIcon(CoinRef->Find("CoinIcon"));
    AlwaysTopWindow->SetExpIcon(LevelBannerRef);
    AlwaysTopWindow->SetDiamondIcon(DiamondRef->Find("DiamondIcon"));
    AlwaysTopWindow->SetWardrobe(WardrobeTarget);
    AlwaysTopWindow->SetPet(PetBtnRef);
}

Ref<RoomButtonController> MainWindow::RoomButton(int room) const {
    // Callers pass enum values unchecked, so a number without a room gives null here and not a
    // read past the array.
    if (room < 0 || room >= RoomCount) return nullptr;
    // The containers may be switched off, by ShowRoomButtons for one, so hidden objects are
    // searched too.
    return m_roomContainers[room]->GetInChildren<RoomButtonController>(Hidden::Include);
}

void MainWindow::OnCommonRoomStatePreEnter(const CommonRoomState* state) {
    const Level* level = Level::GetLevel(state->LevelEnum()->Name);
    // The state's level name leads to a Level, and its value is the index of the button.
    const Ref<RoomButtonController> button = level ? RoomButton(static_cast<int>(level->Value)) : nullptr;
    // Null comes from an unknown level name or a value outside 0 to 3. The lines below use the
    // button without a test.
    Assert::NotNull(button, "button", "Room button is not null");
    RoomButtonsController->Select(button);
    button->ForceShowPercent();
    // Arriving in a room completes a step of the get-up guide; with another guide running no
    // message goes out.
    if (GuideManager::Instance().IsGuiding() && GuideManager::Instance().IsRunning(GuideEnum::BedroomGetup))
        Main::Instance->EventBus->FireEvent(GuideMessageID::FinishGuideStep);
    AudioManager::SetCharacterSoundEnabled(true);
}

void MainWindow::OnCommonRoomStateEnter() {
    // Only for a return from elsewhere. A move from room to room keeps the window active and skips
    // this.
    if (!Actived) {
        // The display comes back on top. What was left open above it belonged to the place that was left, and once
        // covered nobody could see or close it; only the curtain and the wait overlay go by themselves, when the
        // change or the request behind them is done.
        WindowManager::CloseWindowsAbove(this, {WindowType::StateLoadWindow, WindowType::WaitWin});
        // The overlay of flying rewards goes with the display, and a place that closed every window, such as the
        // picture book, took it along. Opened first, so that the display is the current window again.
        AlwaysTopWindow = WindowManager::OpenWindow(WindowType::PetAlwaysTopWindow).As<PetAlwaysTopWindow>();
        WindowManager::OpenWindow(WindowType::MainNormalWin);
    }
    ToggleAllButtons(true);
    // The marker tells that the pet is asleep while the player looks at another room, so the
    // bedroom itself goes without.
    ZzzEffectTrans->SetActive(!IsCurrent(&GameStateManager::BedroomState) && IsAsleep());
    HideWechatAds();
    ToggleSleepAdsBtn(false);
    // True is only a permission here: ToggleEnergyBtn still checks the guide, the room, the sleep
    // and the meter.
    ToggleEnergyBtn(true);
    ToggleEnergyKitchenBtn(false);
    if (GuideManager::Instance().IsGuiding()) {
        SetAllActive({PotionBtnRef, TravelBtnObj, TopHeadAdsObj}, false);
    } else {
        // The potion belongs to the kitchen, so each entry decides anew.
        PotionBtnRef->SetActive(IsCurrent(&GameStateManager::KitchenState));
        ShowTravelBtn();
        ShowTopHeadBtn();
        ShowWechatAds();
    }
    // Sent at each entry, so the listeners get the present state of the daily tasks even if
    // nothing has changed.
    Main::Instance->EventBus->FireEvent(EventId::DAY_TASK_STATE_CHANGE,
                                        Main::Instance->TaskManager->CheckTaskRedPoint());
    // The exchange returns the old value: while the flag is false the entry shows no banner but
    // sets the flag, so the next entry does.
    if (std::exchange(firstShowBannerAds, true)) ShowBannerAds();
}

void MainWindow::OnCommonRoomStateExit() {
    ToggleAllButtons(false);
    // Closes the setting panel and turns the particles back on, so the next entry starts from the
    // plain display.
    HideSettingShopPanel();
    RoomButtonsController->ForceHideAllPercentLabels();
    // What still flies to the display's counters would land over the place that comes next, where they are not.
    if (AlwaysTopWindow) AlwaysTopWindow->CallOffFlights();
}

void MainWindow::ShowRoomButtons(int count) {
    // Every container is set, not just the first ones: 0 hides them all, 1 leaves only the
    // terrace, and RoomCount shows them all.
    for (int room = 0; room < RoomCount; ++room) m_roomContainers[room]->SetActive(room < count);
}

void MainWindow::ToggleAllButtons(bool active) {
    // Until all guides are finished this neither shows nor hides, so entering and leaving a room
    // keep whatever buttons the guide has allowed so far.
    if (!GuideManager::Instance().IsFinishAll()) return;
    SetAllActive({FarmGameContainerRef, LevelBannerRef}, active);
    ShowRoomButtons(active ? RoomCount : 0);
}

void MainWindow::ShowGiftButtons() {
    const GiftManager& gifts = *Main::Instance->GiftManager;
    const bool partnerChannel = Main::Instance->SDKManager->GetMetaValue("UMENG_CHANNEL") == "m4399";
    // The channel chooses between two buttons: NewBtnRef can show only outside it, and
    // FourThreeBtnRef only on it.
    NewBtnRef->SetActive(!partnerChannel && !gifts.IsBought(SDKProduct::GiftNew));
    // Copies the state set on the line above, so the order matters.
    NewcomerBtn->SetActive(NewBtnRef->ActiveSelf());
    VipBtnRef->SetActive(!gifts.IsBought(SDKProduct::GiftVip));
    // One of the two month offers is enough; MonthButtonController picks the picture to match.
    WechatBtnRef->SetActive(Main::Instance->SDKManager->IsShowMonth() ||
                            Main::Instance->SDKManager->IsShowYiDongMonth());
    FourThreeBtnRef->SetActive(partnerChannel);
}

void MainWindow::ShowTravelBtn() {
    const bool onTerrace = IsCurrent(&GameStateManager::TerraceState);
    SetAllActive({TravelBtnObj, FarmGameBtnRef, VisitBtnRef, PaintBtnRef}, onTerrace);
    SetAllActive(TerraceButtons, onTerrace);
    // Tested apart from the paint button, which shows on the terrace with or without an
    // advertisement.
    PaintAdsLabel->SetActive(onTerrace && OffersPaintAd());
}

void MainWindow::ShowTopHeadBtn() {
    TopHeadAdsObj->SetActive(Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::TopHead));
    // Reads back what was just set, so the event counts only the times the button was really
    // shown.
    if (TopHeadAdsObj->ActiveSelf()) Analytics::Report(UmengEvents::ev_zhujiemian_show);
}

void MainWindow::ShowShuaYaJiangLiBtn() {
    const bool offered = Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::ShuaYaJiangLi);
    // Needs both an advertisement on offer and the flag that WashState keeps.
    ShuaYaJiangLi->SetActive(offered && WashState::washed);
    if (ShuaYaJiangLi->ActiveSelf()) Analytics::Report(UmengEvents::ev_shuayajiangli_show);
    GameLog::Error("ShuaYaJiangLi:{0}  WashEd:{1}", offered, WashState::washed);
}

void MainWindow::ToggleEnergyBtn(bool enable) {
    // The meter is a fraction, so full is tested with a margin: anything within 0.001 of the
    // maximum counts as rested.
    const bool rested = std::abs(Main::Instance->MainGameLogic->SleepyMeter - MainGameLogic::MeterMax) < 0.001f;
    // The button is for a pet asleep in the bedroom that still has energy to gain, outside any
    // guide.
    EnergyBtnObj->SetActive(enable && !GuideManager::Instance().IsGuiding() &&
                            IsCurrent(&GameStateManager::BedroomState) && IsAsleep() && !rested);
}

void MainWindow::CloseGiftBtn(int id) {
    // Hides the same pair that ShowGiftButtons switches together. Ids other than the two gifts
    // change nothing.
    if (id == SDKProduct::GiftNew) {
        NewBtnRef->SetActive(false);
        NewcomerBtn->SetActive(false);
    }
    if (id == SDKProduct::GiftVip) VipBtnRef->SetActive(false);
}

void MainWindow::ChangeDollBtnPosition() {
    const int shown = NewBtnRef->ActiveSelf() + VipBtnRef->ActiveSelf();
    if (shown < 2) WechatBtnRef->SetLocalPosition((shown == 1 ? VipBtnRef : NewBtnRef)->LocalPosition());
}

void MainWindow::ShowOrHideWidgetsButOne(bool show, Ref<SceneObject> showObject) {
    GameLog::Debug("{0} ???", show);
    SetAllActive({LevelBannerRef, CoinRef, DiamondRef, ShowBtnContainer}, show);
    ToggleSleepAdsBtn(false);
    // Coming back is not the mirror of hiding: these buttons depend on the room, the purchases and
    // the channel, so their rules are asked again and not simply switched on.
    if (show) {
        PotionBtnRef->SetActive(IsCurrent(&GameStateManager::KitchenState));
        ShowGiftButtons();
        ShowTravelBtn();
    } else {
        SetAllActive({PotionBtnRef, NewBtnRef, VipBtnRef, WechatBtnRef, FourThreeBtnRef, TravelBtnObj, TopHeadAdsObj},
                     false);
    }
    SetAllActive({ActivityBtnRef, SignInBtnRef, OnlineBtnRef, VisitBtnRef, PaintBtnRef, FarmGameBtnRef, PetBtnRef},
                 show);
    SetAllActive(OtherButtons, show);
    // Comes after the general lists, and only the terrace may show these.
    SetAllActive(TerraceButtons, show && IsCurrent(&GameStateManager::TerraceState));
    PaintAdsLabel->SetActive(show && OffersPaintAd());
    // The one object that stays gets the opposite state: it appears while the rest is hidden and
    // goes when the rest returns. Null means that nothing stays.
    if (showObject) showObject->SetActive(!show);
}

void MainWindow::ShowSettingPanel() {
    // The particles are off while the panel is open; HideSettingShopPanel reverses all three
    // steps.
    ChangeParticles(false);
    ShowBtnContainer->SetActive(false);
    SettingPanel->SetActive(true);
}

void MainWindow::HideSettingShopPanel() {
    ChangeParticles(true);
    ShowBtnContainer->SetActive(true);
    SettingPanel->SetActive(false);
}

void MainWindow::ChangeGiftPanel(bool show) {
    // MainGiftPanel calls this with false once its tray has shrunk, so the particles return only
    // after the closing tween.
    ChangeParticles(!show);
    mainGiftPanel->SetActive(show);
}

void MainWindow::ChangeParticles(bool on) { SetAllActive(Particles, on); }

void MainWindow::ShowBannerAds() {
    if (Main::Instance->AdsManager->IsAdsOn() && !GuideManager::Instance().IsGuiding()) adsController->ShowAds();
    Main::Instance->AdsManager->ShowBannerAds(BannerPlace, {});
    GameLog::Error("ShowBannerAds:{0}", BannerPlace);
}

void MainWindow::HideBannerAds() {
    Main::Instance->AdsManager->HideBannerAds(BannerPlace);
    adsController->InitPosition();
}

void MainWindow::ShowWechatAds() {
    WechatAdsManager& promotions = WechatAdsManager::Instance();
    if (!promotions.CanShowAds()) return HideWechatAds();
    const std::optional<WechatDataList> entry = promotions.GetOneData();
    // A copy is kept for the click, so a tap opens the same promotion whose picture was requested.
    m_promotion = entry ? std::make_shared<WechatDataList>(*entry) : nullptr;
    // Here m_promotion is already null, so WechatAdsBtnClick does nothing.
    if (!entry) return;
    const Ref<Picture> tile = WechatAdsObj->GetInChildren<Picture>(Hidden::Include);
    const auto show = [this, tile](std::shared_ptr<Texture> picture) {
        tile->Image = picture;
        // The tile appears only once its picture has arrived. The guide is asked at that moment,
        // since one may have begun during the download.
        WechatAdsObj->SetActive(!GuideManager::Instance().IsGuiding());
    };
    WebPages::DownloadPicture(entry->icon, {this, show});
}

void MainWindow::WechatAdsBtnClick() {
    GameLog::Info("111111");
    // No promotion has been chosen, so there is nothing to report or open.
    if (!m_promotion) return;
    Analytics::Report(UmengEvents::ev_wechat_main);
    WechatAdsManager::Instance().GoWechatApp(m_promotion->app_id, m_promotion->user_name);
}

void MainWindow::ShowLevelUpEffect() {
    AudioManager::PlaySound(AudioEnum::LEVELUP_LIGHT);
    // The unlocking happens when the light starts, before the window that GoLevelState opens after
    // LightSeconds.
    Main::Instance->LevelUpHelper->UnlockLevel();
    LevelUpEffect->SetActive(true);
    CallLater("GoLevelState", LevelUpHelper::LightSeconds, {this, &MainWindow::GoLevelState});
}

void MainWindow::GoLevelState() {
    // One action a frame: when a touch has taken this one, the level-up's window waits for the next.
    if (StateManager::ActionTriggeredInUpdate && !StateManager::StateChanging) {
        return CallLater("GoLevelState", 0, {this, &MainWindow::GoLevelState});
    }
    // Reached only when the action can be fired, so the light stays on through the frames of
    // waiting.
    HideLevelUpEffect();
    GameStateManager::Instance().FireAction(GameAction::OpenLevelTree, true);
}

void MainWindow::OnPlayXpEffect(const Value& payload) {
    const auto star = payload.As<MainXpStar>();
    const Ref<RoomButtonController> button = RoomButton(static_cast<int>(star.XpType));
    // A type without a room button lets its star start from the bathroom's button, so the reward
    // still flies.
    const SceneObject& from = (button ? button : RoomButton(static_cast<int>(MainXpStar::Type::Bathroom)))->Object();
    // Without the overlay only the flight is dropped.
    if (AlwaysTopWindow) AlwaysTopWindow->PlayExpAnim(star.Num, from.Position());
}

std::string_view MainWindow::GetWantToSprite(WantToState state) {
    switch (state) {
        case WantToState::WantToPeeing: return "mainwin_bg_tips_icon_toilet";
        case WantToState::WantToSleep: return "mainwin_bg_tips_icon_bed";
        case WantToState::WantToEat: return "mainwin_bg_tips_icon_food";
        case WantToState::WantToShower: return "mainwin_bg_tips_icon_shower";
        case WantToState::WantToBrushTeeth: return "mainwin_bg_tips_icon_toothbrush";
        case WantToState::WantToPlayGame: return "mainwin_bg_tips_icon_play";
        // WantToState::None and other states without a picture end here with an empty name.
        default: return {};
    }
}

void MainWindow::OpenWantToEffect(WantToState state) {
    const bool inBedroom = Main::Instance->TuvoCharacter->LevelEnum == Level::Bedroom;
    WantToEffect->SetActive(true);
    // The bedroom turns the bubble half round and gives it a place of its own, so rotation and
    // position must change together.
    WantToEffect->SetLocalEuler({0, inBedroom ? 180 : 0, 0});
    WantToEffect->SetLocalPosition(inBedroom ? Vec3(35, 175, 143) : Vec3(-39, 222, 143));
    WantToAnim->Play("Bubble_Start");
    // Gives the button its state for GetActionData, so a tap on the bubble sends the same wish
    // that the picture shows.
    WantToAnim->Object().GetInChildren<WantButtonController>(Hidden::Include)->SetWantState(state);
    WantToSprite->SetSpriteName(GetWantToSprite(state));
    // Must follow the sprite's name, as the natural size is that of the sprite now set.
    WantToSprite->UseNaturalSize();
    // OnDeactivate and CloseEffectImmd leave the bubbles at scale 0, so they have to be restored
    // here.
    ScaleWantBubbles(1);
}

// Only plays the vanishing animation and leaves the object active; CloseEffectImmd is the way to
// remove it at once.
void MainWindow::CloseWanttoEffect() { WantToAnim->Play("Bubble_Disappear"); }

void MainWindow::CloseEffectImmd() {
    ScaleWantBubbles(0);
    WantToEffect->SetActive(false);
}

void MainWindow::ScaleWantBubbles(float scale) {
    for (const Ref<SceneObject>& bubble : WantToBubbles) {
        // Entries of the list may be empty and are passed over.
        if (bubble) bubble->SetLocalScale(scale);
    }
}

void MainWindow::StartSmallGame() {
    // The banner belongs to the room display, so it goes before the game's window comes up.
    HideBannerAds();
    // The manager is set up before the window opens, so the window finds it ready.
    ThrowFruitManager::Instance().Init();
    Animator& animator = *Main::Instance->TuvoCharacter->Animator;
    animator.Play("scence_to_throw");
    animator.SetTrigger("ThrowStandTrigger");
    Main::Instance->GameNetwork->FriendSysService->RequestFriendInfo(FruitGameFriendList, false, false);
    WindowManager::OpenWindow(WindowType::ThrowFruitWindow);
}

void MainWindow::ParrotOnClick() {
    WindowManager::OpenWindow(WindowType::ParrotSpeakWin);
    Analytics::Report(UmengEvents::ev_parrot_1042);
}

void MainWindow::BtnNewcomerPackageOnClick() { WindowManager::OpenWindow(WindowType::NewcomerPackageWindow); }

}  // namespace tuvo

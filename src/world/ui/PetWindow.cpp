/*
 * Runs the controls over the player's outdoor world: two offers paid for by advertisements or
 * diamonds, the friends' messages, the level-up light, and the buttons that the guide brings out
 * step by step. Tick refreshes the offers' states, and taps on their buttons act on the stored
 * states. Opening slides the panels in, and once they rest the overlay is told which icons gains
 * fly to. The level-up light ends in an OpenLevelTree action, which may have to wait for another
 * action or a race.
 */
#include "world/ui/PetWindow.h"

#include "core/GameConfig.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "data/audio/AudioManager.h"
#include "economy/GiftManager.h"
#include "economy/PurchaseManager.h"
#include "economy/SDKProduct.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/GameLog.h"
#include "framework/util/SceneObjectUtils.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/social/FriendSysService.h"
#include "platform/Analytics.h"
#include "platform/WebPages.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/BannerAdsController.h"
#include "platform/promotions/RadioAdsManager.h"
#include "progression/guide/GuideManager.h"
#include "progression/guide/GuideMessageID.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/tasks/TaskManager.h"
#include "social/FriendMsgController.h"
#include "ui/WindowManager.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "ui/helpers/ScreenAdapter.h"
#include "ui/hud/LevelBannerContainer.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetTouchController.h"
#include "world/roles/PetRoleManager.h"
#include "world/roles/tasks/PetTaskWindow.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PetWindow);

namespace {

using AdsType = AdsManager::AndroidAdsType;

// The clocks on the offers step by whole seconds, so two refreshes a second keep them close to the
// true time.
constexpr float CountdownInterval = 0.5f;
constexpr int FreeOffersADay = 3;
constexpr int OpenFriendMessages = 3;

// Something that an advertisement pays for a few times a day, and that rests while it is in effect.
struct Offer {
    const char* placement;
    AdsType kind;
    const char* readyText;
    const char* runningText;
};
constexpr Offer DogOffer{AdsPlacements::LingYangWangCai, AdsType::LingYangWangCai, "免费领养", "看护"};
constexpr Offer SummonOffer{AdsPlacements::ZhaoHuanHuoBan, AdsType::ZhaoHuanHuoBan, "免费召唤", "停留"};

// Writes the offer's label and returns the state that belongs to it. The rest time is looked at
// first, so an effect that is still running shows its clock whether or not free goes are left.
// With 125 seconds remaining, the label shows the running text followed by 2:05.
FuncAdsState ShowOffer(const Offer& offer, Label& label) {
    AdsManager& ads = *Main::Instance->AdsManager;
    const bool freeOnesLeft = ads.GetAdsNum(offer.placement) < FreeOffersADay;
    const std::int64_t remaining = ads.GetAdsCoolTime(offer.placement) - ServiceTime::CurUnixTime();
    if (remaining > 0) {
        label.Object().SetActive(true);
        label.SetText(Format("{}:{:02}:{:02}", offer.runningText, remaining / 60 % 60, remaining % 60));
        return freeOnesLeft ? FuncAdsState::Ads_Cooling : FuncAdsState::Func_Cooling;
    }
    // The rest is over from here on. Two uses today leave a free go (2 < 3), and the loaded
    // advertisement decides between AdsReady and Ads_Sdk_Not_Ok. After three uses, 3 < 3 fails and
    // the state is Func_Ok, whatever the advertisements say. The label shows only for AdsReady.
    const bool ready = freeOnesLeft && ads.CanShowNewAds(offer.kind);
    label.Object().SetActive(ready);
    label.SetText(ready ? offer.readyText : "");
    return ready ? FuncAdsState::AdsReady : freeOnesLeft ? FuncAdsState::Ads_Sdk_Not_Ok : FuncAdsState::Func_Ok;
}

// Both offer buttons ask this before they open a window; in any other state a tap on them opens
// nothing.
bool IsOnOffer(FuncAdsState state) { return state == FuncAdsState::AdsReady || CostsDiamonds(state); }

void AndroidDogPut() {
    Main& main = *Main::Instance;
    // The balance is checked before anything is spent. When it is short, the diamond gift opens
    // instead and no dog is put out.
    if (!main.PurchaseManager->HasEnoughDiamondToSpend(PetWindow::DogPrice)) return main.GiftManager->OpenDiamondGift();
    // The price goes in with a minus sign, so this takes diamonds away.
    main.PurchaseManager->BuyDiamond(-PetWindow::DogPrice);
    main.PetManager->PutDogDone();
    // What is saved is the end of the watch as a point in time, not its length: a stand of 30
    // minutes adds 1800 seconds to the present time. ShowOffer takes the present time off again to
    // get what remains.
    main.AdsManager->SaveAdsCoolTime(DogOffer.placement,
                                     ServiceTime::CurUnixTime() + main.GameConfig->GetPetWorkStand() * 60);
}

void AdoptDogForFree() {
    Analytics::Report(UmengEvents::ev_lingyangwangcai_click);
    // The state was read when the offer was opened, and the advertisement may have gone since, so
    // it is asked about again.
    if (!Main::Instance->AdsManager->CanShowNewAds(DogOffer.kind)) return GameLog::Error("Ads 领养旺财 没准备好");
    // The dog is put out by the advertisement's callback and not by the tap; if the callback does
    // not run, there is no dog.
    Main::Instance->AdsManager->ShowAndroidNewAds(DogOffer.kind, [](const Value&) {
        Analytics::Report(UmengEvents::ev_lingyangwangcai_get);
        Main::Instance->PetManager->PutDogDone();
    });
}

}  // namespace

void PetWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("TopContainer", TopContainer).Add("RightContainer", RightContainer);
    fields.Add("ReturnContainer", ReturnContainer).Add("zhuanpanContainer", zhuanpanContainer);
    fields.Add("ColliderObject", ColliderObject).Add("TweenPosList", TweenPosList).Add("adsController", adsController);
    fields.Add("LevelBannerContainer", LevelBannerContainer).Add("LevelUpEffect", LevelUpEffect);
    fields.Add("CoinIcon", CoinIcon).Add("DiamondIcon", DiamondIcon).Add("EnergyLabel", EnergyLabel);
    fields.Add("BarnIconObject", BarnIconObject).Add("BuildBtnObject", BuildBtnObject);
    fields.Add("DogBtnObject", DogBtnObject).Add("DogBtnDiamond", DogBtnDiamond);
    fields.Add("DogPriceLabel", DogPriceLabel).Add("DogLabel", DogLabel);
    fields.Add("OnceBtnObj", OnceBtnObj).Add("OnceLabel", OnceLabel).Add("FriendBtnObject", FriendBtnObject);
    fields.Add("PickVisitBtnObject", PickVisitBtnObject);
    fields.Add("UnLockAll", UnLockAll).Add("JidiPetBtnObj", JidiPetBtnObj);
    // The finger may be missing from a layout, so OnCreate tests it before it adds the listener
    // that uses it.
    fields.Add("RadioAdsBtnObj", RadioAdsBtnObj).Add("WechatBtnObj", WechatBtnObj).Optional("ClickFingers", Finger);

    fields.Handler("CloseBtnClick", this, &PetWindow::CloseBtnClick);
    fields.Handler("BarnBtnClick", this, &PetWindow::BarnBtnClick);
    fields.Handler("ZhuanpanBtnClick", this, &PetWindow::ZhuanpanBtnClick);
    fields.Handler("ShopBtnClick", this, &PetWindow::ShopBtnClick);
    fields.Handler("BuildingOnClick", this, &PetWindow::BuildingOnClick);
    fields.Handler("DogBtnClick", this, &PetWindow::DogBtnClick);
    fields.Handler("OnceAllRoleBtnClick", this, &PetWindow::OnceAllRoleBtnClick);
    fields.Handler("TestVisit", this, &PetWindow::TestVisit);
}

void PetWindow::OnCreate() {
    WindowBase::OnCreate();
    ScreenAdapter::Instance->ChangeTopAchor(TopContainer, 0);
    ScreenAdapter::Instance->ChangeRightAchor(RightContainer);
    // These listeners are added once, when the window is created, and not on each opening. Those
    // for the guide come and go in RegistGuideMsg.
    EventBus& bus = *Main::Instance->EventBus;
    bus.AddListener(EventId::Pet_Zhuanpan_energy_change, {this, &PetWindow::ShowEnergy});
    // The wheel's energy of the new day shows at midnight.
    bus.AddListener(EventId::NEW_DAY, {this, &PetWindow::ShowEnergy});
    bus.AddListener(EventId::Pet_Hide_FM_Btn, {this, [this](const Value&) { RadioAdsBtnObj->SetActive(false); }});
    bus.AddListener(EventId::Pet_Hide_RewardTag, {this, [this](const Value&) { WechatBtnObj->SetActive(false); }});
    // The window outlives each way out: notices that come after it has shown the messages are shown on the next.
    bus.AddListener(EventId::FRIEND_RECEIVE_MSG, {this, [this](const Value& news) {
                                                      // Only a true counts as news. RequestFriendMessages
                                                      // fires the same event with false right after it
                                                      // sets the flag, and would otherwise undo its own
                                                      // mark.
                                                      if (news.Is<bool>() && news.As<bool>()) isOpenedMsg = false;
                                                  }});
    if (!Finger) return;
    bus.AddListener(EventId::GUIDE_DONE_SHOW_FINGER,
                    {this, [this](const Value& on) { Finger->SetActive(on.As<bool>()); }});
    // The event tells only of later changes, so the first state comes from the user's data.
    Finger->SetActive(Main::Instance->UserManager->IsCanShowClickVisit);
}

void PetWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    InitUI();
    Main::Instance->PetRoleManager->AllRoleInit();
    Main::Instance->PetRoleManager->SetPetWindow(this);
    SceneObjectUtils::SetAllActive({WechatBtnObj, RadioAdsBtnObj, ColliderObject}, false);
    Main::Instance->EventBus->FireEvent(EventId::DAY_TASK_STATE_CHANGE,
                                        Main::Instance->TaskManager->CheckTaskRedPoint());
    SceneObjectUtils::SetAllActive({UnLockAll, JidiPetBtnObj}, !WorldGuide::IsRunning());
    // Messages are not asked for during the guide, and the flag is left alone, so a later opening
    // can still show them.
    WorldGuide::IsRunning() ? HideForGuide() : RequestFriendMessages();
    Pavlens(true);
    ShowAds();
}

void PetWindow::OnClose() {
    WindowBase::OnClose();
    // Pairs with the registration in HideForGuide. Without it a closed window would go on
    // answering the guide's messages.
    RegistGuideMsg(false);
    HideAds();
}

void PetWindow::OnActive() {
    WindowBase::OnActive();
    LevelBannerContainer->SetEffectActive(true);
    ShowEnergy();
    AnchorGains();
}

void PetWindow::OnDeactive() {
    WindowBase::OnDeactive();
    LevelBannerContainer->SetEffectActive(false);
}

void PetWindow::Tick() {
    timer += Clock::DeltaTime();
    if (timer < CountdownInterval) return;
    // The rest over the interval is dropped. No error builds up from that, since ShowOffer works
    // out the time left from the clock on each refresh.
    timer = 0;
    // Label and state are renewed together, so a tap acts on what the label last told the player.
    DogFuncAdsState = ShowOffer(DogOffer, *DogLabel);
    OnceAllRoleState = ShowOffer(SummonOffer, *OnceLabel);
}

void PetWindow::InitUI() {
    // A world with a dog keeps the button as it stands. Without one, the price label carries the
    // dog's name instead of a number, and so the diamond beside it is hidden.
    if (Main::Instance->PetManager->IsHasDog()) return;
    DogPriceLabel->SetText("旺财");
    DogPriceLabel->Object().SetLocalPosition({0, 2, 0});
    DogBtnDiamond->SetActive(false);
    DogBtnObject->SetActive(true);
}

void PetWindow::RequestFriendMessages() {
    // An empty list leaves the flag unset, so the next opening looks again. Once messages have
    // been asked for, further openings stay quiet until news clears the flag.
    if (isOpenedMsg || Main::Instance->FriendMsgController->GetMsgList().empty()) return;
    isOpenedMsg = true;
    AudioManager::PlaySound(RoleId::OwnPet() == RoleId::FirstPet ? AudioEnum::BIG_NEW_MSG : AudioEnum::TWO_NEW_MSG);
    FriendSysService& friends = *Main::Instance->GameNetwork->FriendSysService;
    friends.RequestFansInfo(1, 0);
    friends.RequestFriendInfo(OpenFriendMessages, false, false);
    Main::Instance->EventBus->FireEvent(EventId::FRIEND_RECEIVE_MSG, false);
}

void PetWindow::ShowEnergy() { EnergyLabel->SetNumber(Main::Instance->UserManager->GetUserEnergy()); }

// Tells the overlay where gains are to fly.
void PetWindow::AnchorGains() {
    const Ref<PetAlwaysTopWindow> overlay = Main::Instance->PetManager->AlwaysTopWindow;
    // This also runs from delayed calls, which may come after the window has closed; a closed
    // window must not offer its icons as targets.
    if (!overlay || Closed) return;
    overlay->SetBarnIcon(BarnIconObject);
    overlay->SetExpIcon(&LevelBannerContainer->Object());
    overlay->SetCoinIcon(CoinIcon);
    overlay->SetDiamondIcon(DiamondIcon);
    overlay->SetWardrobe(ReturnContainer);
    overlay->SetPark(BuildBtnObject);
}

void PetWindow::Pavlens(bool open) {
    for (const Ref<TweenPosition>& panel : TweenPosList) panel->Play(!open);
    // The icons are handed over only after 0.6 seconds, when the panels have finished sliding in.
    if (open) return CallLater("PanelsAtRest", 0.6f, {this, &PetWindow::AnchorGains});
    // On the way out the collider lies over the screen for a second, so that taps do not reach
    // buttons that are still moving.
    ColliderObject->SetActive(true);
    CallLater("Unblock", 1, [this] { ColliderObject->SetActive(false); });
}

void PetWindow::ShowAds() {
    AdsManager& ads = *Main::Instance->AdsManager;
    // The advertising switch and the guide hold back only the controller's part; the banner for
    // this placement is asked for either way.
    if (ads.IsAdsOn() && !GuideManager::Instance().IsGuiding()) adsController->ShowAds();
    ads.ShowBannerAds(AdsPlacements::Banner_Pet);
}

void PetWindow::HideAds() { Main::Instance->AdsManager->HideBannerAds(AdsPlacements::Banner_Pet); }

void PetWindow::ShowLevelUpEffect() {
    HideAds();
    // While this is set and PetState counts the level as open, TakesAction refuses every action
    // but OpenLevelTree. GoLevelState must clear it in the end, or the world would stay deaf to
    // the player.
    Main::Instance->PetManager->IsShowLevelUp = true;
    AudioManager::PlaySound(AudioEnum::LEVELUP_LIGHT);
    Main::Instance->LevelUpHelper->UnlockLevel();
    LevelUpEffect->SetActive(true);
    CallLater("GoLevelState", LevelUpHelper::LightSeconds, {this, &PetWindow::GoLevelState});
}

void PetWindow::GoLevelState() {
    // One action a frame: when a touch has taken this one, the level-up's window waits for the next.
    if (StateManager::ActionTriggeredInUpdate && !StateManager::StateChanging) {
        // Nothing has been cleared yet, so the light stays on and other actions are still refused
        // until the next try.
        return CallLater("GoLevelState", 0, {this, &PetWindow::GoLevelState});
    }
    // A race taken up during the light waits for its runners to come in: over the countdown and the running, the
    // level's window would cost the player the race.
    if (PetTouchController::RaceUnderWay()) {
        // Only the light goes out here. IsShowLevelUp stays set, so the world keeps refusing other
        // actions while this check repeats until the race is over.
        HideLevelUpEffect();
        return CallLater("GoLevelState", 0, {this, &PetWindow::GoLevelState});
    }
    HideLevelUpEffect();
    Main::Instance->PetManager->IsShowLevelUp = false;
    // PetState copies the true into LevelUpHelper's IsAutoUp, which marks this opening as
    // automatic. An OpenLevelTree without a bool sets it to false.
    GameStateManager::Instance().FireAction(GameAction::OpenLevelTree, true);
}

void PetWindow::HideLevelUpEffect() { LevelUpEffect->SetActive(false); }

void PetWindow::ShowRadioAdsUI() { RadioAdsManager::ShowRadioAdsWindow(); }

void PetWindow::ShowWexinAdsBtn() {
    // The entry is kept in the member, so that a tap on the button opens the same one whose
    // picture it shows.
    data = WechatAdsManager::Instance().GetOneData();
    if (!data) return;
    const auto show = [this](std::shared_ptr<Texture> icon) {
        // The button is still hidden at this point, so the search for its picture has to take in
        // hidden objects. It is switched on only after the picture is in place.
        WechatBtnObj->GetInChildren<Picture>(Hidden::Include)->Image = std::move(icon);
        WechatBtnObj->SetActive(true);
    };
    // A frame later, as a new window hides the button when it first opens.
    CallLater("Download", 0, [this, show, url = data->icon] { WebPages::DownloadPicture(url, {this, show}); });
}

void PetWindow::WechatBtnClick() {
    if (!data) return GameLog::Error("WechatBtnClick Error.Data is null.");
    Analytics::Report(UmengEvents::ev_wechat_pet);
    WechatAdsManager::Instance().GoWechatApp(data->app_id, data->user_name);
}

void PetWindow::HideForGuide() {
    // The ways out to other worlds wait until the guide is over, as the way home does.
    SceneObjectUtils::SetAllActive(
        {DogBtnObject, OnceBtnObj, FriendBtnObject, PickVisitBtnObject, ReturnContainer, zhuanpanContainer}, false);
    // Someone who resumes the guide may have finished these parts already, and then the button
    // shows at once. Otherwise it waits for the guide's message, which calls ShowBarn or
    // ShowBuildButton.
    BarnIconObject->SetActive(GuideManager::Instance().IsFinish(GuideEnum::Farm));
    BuildBtnObject->SetActive(GuideManager::Instance().IsFinish(GuideEnum::Pasture));
    RegistGuideMsg(true);
}

void PetWindow::RegistGuideMsg(bool regist) {
    // One table serves both directions, so that whatever is added for the guide is also what gets
    // removed. A new message belongs in this table and needs no second place.
    const std::pair<int, OnEvent> listeners[] = {
        {GuideMessageID::MoveCameraToFarm_begin, {this, &PetWindow::ShowBarn}},
        {GuideMessageID::BuildPark_begin, {this, &PetWindow::ShowBuildButton}},
        {GuideMessageID::ClickCall_big_finsih, {this, &PetWindow::ShowAfterGuide}},
        {GuideMessageID::ClickCall_sec_finsih, {this, &PetWindow::ShowAfterGuide}},
    };
    EventBus& bus = *Main::Instance->EventBus;
    for (const auto& [id, listener] : listeners)
        regist ? bus.AddListener(id, listener) : bus.RemoveListener(id, listener);
}

void PetWindow::ShowBarn() {
    BarnIconObject->SetActive(true);
    // The icon was hidden until now, so the overlay gets its targets again once the icon has had
    // 0.2 seconds to settle.
    CallLater("BarnAtRest", 0.2f, {this, &PetWindow::AnchorGains});
}

void PetWindow::ShowBuildButton() { BuildBtnObject->SetActive(true); }

// Either of the two closing messages of the guide leads here. The list must match the one that
// HideForGuide hides, or a button would stay away after the guide.
void PetWindow::ShowAfterGuide() {
    SceneObjectUtils::SetAllActive(
        {DogBtnObject, OnceBtnObj, FriendBtnObject, PickVisitBtnObject, ReturnContainer, zhuanpanContainer}, true);
}

void PetWindow::CloseBtnClick() {
    AudioManager::PlayClick();
    // The window does not close itself. The state knows where the player came from, raises the
    // curtain, and closes this window as it exits.
    GameStateManager::Instance().FireAction(GameAction::BackButton);
}

void PetWindow::BarnBtnClick() {
    AudioManager::PlayClick();
    WindowManager::OpenWindow(WindowType::BarnWindow);
    Analytics::Report(UmengEvents::ev_petcangku_1059);
}

void PetWindow::ZhuanpanBtnClick() {
    AudioManager::PlayClick();
    // PetState starts no level-up from its update while this is false, so the celebration does not
    // break in on the wheel.
    Main::Instance->PetManager->CanShowLevelUp = false;
    WindowManager::OpenWindow(WindowType::ZhuanPanWindow);
    UserManager& user = *Main::Instance->UserManager;
    // The same flag decides at creation whether the finger shows, so opening the wheel once
    // retires the hint.
    if (user.IsCanShowClickVisit) user.SetCanShowClickVisit(false);
}

void PetWindow::ShopBtnClick() {
    AudioManager::PlayClick();
    WindowManager::OpenWindow(WindowType::KursaaBuildWin);
}

void PetWindow::BuildingOnClick() {
    AudioManager::PlayClick();
    // While a role is at play the tap ends in a message, before the view has moved at all.
    if (Main::Instance->PetRoleManager->IsInPlay()) {
        WindowManager::OpenWindow(WindowType::FlyCharacterWin, {"有人在玩游戏，暂时不能建造呢"});
        return;
    }
    PetTouchController::Instance->MoveTo({-6.8f, 0, 60});
    // The view gets 0.3 seconds to glide to the building place before the window covers it. The
    // player can still act in that time, which is why OpenBuildWindow checks again.
    TimerManager::StartTimer({this, &PetWindow::OpenBuildWindow}, 0.3f);
}

// A way out of the world taken during the glide has raised the curtain: the build window is not wanted behind it.
void PetWindow::OpenBuildWindow() {
    const Ref<WindowBase> curtain = WindowManager::GetWindow(WindowType::StateLoadWindow);
    // The manager may still return a curtain that has closed, so both a missing and a closed one
    // let the build window open.
    if (!curtain || curtain->Closed) WindowManager::OpenWindow(WindowType::KursaaBuildWin);
}

void PetWindow::DogBtnClick() {
    AudioManager::PlayClick();
    if (IsOnOffer(DogFuncAdsState))
        buyWin = PetTaskWindow::OpenDog(TaskWinType::DogBuy, {this, &PetWindow::BuyDogCallBack});
}

void PetWindow::BuyDogCallBack() {
    // The reference outlives the window it points to, so it is tested for null and for having
    // closed already.
    if (buyWin && !buyWin->Closed) buyWin->Close();
    // The choice rests on the state kept by PetTaskWindow and not on DogFuncAdsState, which Tick
    // may have changed while the window was open. A player who was shown the free offer is thus
    // not charged because the advertisement has gone in the meantime.
    if (CostsDiamonds(PetTaskWindow::StateWhenOpenUI)) AndroidDogPut();
    if (PetTaskWindow::StateWhenOpenUI == FuncAdsState::AdsReady) AdoptDogForFree();
}

void PetWindow::OnceAllRoleBtnClick() {
    // Nothing is summoned or paid for here; the tap only opens the gift window for this product.
    if (IsOnOffer(OnceAllRoleState)) WindowManager::OpenWindow(WindowType::GiftWindow, {SDKProduct::GiftAllRole});
}

void PetWindow::TestVisit(Ref<SceneObject> button) {
    // The user's id is the name of the tapped object: a button named "1024" asks for home 1024,
    // and a name that is not a number gives 0.
    GameStateManager::Instance().FireAction(GameAction::SearchVisit, ParseInt(button->Name).value_or(0));
}

}  // namespace tuvo

/*
 * Draws the visit to another player's home: a strip with the host, gift buttons, two windows
 * sharing one base, and the window with a box's award. The host lives in VisitController, not in
 * the windows: Next and Pre ask it for another visit, and its OnVisitChange runs SetUserInfo,
 * which redraws. Gift counts and prices are also read from the controller whenever they are drawn.
 * The subscription to the host is made in OnCreate and taken back in OnRelease, so a window that
 * is closed but kept goes on listening.
 */
#include "social/VisitWindows.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "decor/rooms/Room.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/BannerAdsController.h"
#include "social/FriendWindows.h"
#include "social/VisitEffect.h"
#include "ui/WindowManager.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "ui/helpers/ScreenAdapter.h"
#include "world/manager/PetManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(VisitUserBanner);
REGISTER_BEHAVIOUR(VisitEggBtn);
REGISTER_BEHAVIOUR(VisitFlowerBtn);
REGISTER_BEHAVIOUR(VisitWindow);
REGISTER_BEHAVIOUR(VisitPetWindow);
REGISTER_BEHAVIOUR(VisitAwardItemShow);
REGISTER_BEHAVIOUR(VisitAwardWindow);

namespace {

constexpr int TopMargin = 10;
constexpr float AwardWindowDelay = 0.5f;
constexpr float BarnAnchorDelay = 0.2f;
constexpr int TopHeadAds = static_cast<int>(AdsManager::AndroidAdsType::TopHead);

}  // namespace

// ---- The host's strip ----

void VisitUserBanner::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("NameLabel", NameLabel).Add("LevelLabel", LevelLabel).Add("EggNumLabel", EggNumLabel);
    fields.Add("FlowerNumLabel", FlowerNumLabel).Add("HeadSprite", HeadSprite);
}

// The level text is worked out from the experience on each call; a host whose exp is missing is
// read as empty text.
void VisitUserBanner::SetNameLevel(const std::string& name, const Cmd::Text& exp) {
    NameLabel->SetText(name);
    LevelLabel->SetText(LevelText(ReadExp(exp.value_or(""))));
}

void VisitUserBanner::SetEgg(int num) { EggNumLabel->SetNumber(num); }
void VisitUserBanner::SetFlower(int num) { FlowerNumLabel->SetNumber(num); }
void VisitUserBanner::SetHead(int head) { HeadSprite->SetSpriteName(UserManager::GetHeadIconById(head)); }

void VisitUserBanner::Show(const Cmd::VisitUserInfo& host) {
    SetNameLevel(host.name.value_or(""), host.exp);
    SetEgg(host.eggNum);
    SetFlower(host.flowerNum);
    SetHead(host.userHead);
}

// ---- Gift buttons ----

void VisitItemBtn::Describe(Fields& fields) {
    GameActionQwidBtn::Describe(fields);
    fields.Add("IsShowAds", IsShowAds).Add("NumObject", NumObject).Add("GoldObject", GoldObject);
    fields.Add("ItemNumLabel", ItemNumLabel).Add("GoldNumLabel", GoldNumLabel);
}

Value VisitItemBtn::GetActionData() const { return Ref<SceneObject>(Object()); }

// Shows either the count or the price, never both: with 3 left the count side shows 3, with 0 or
// less the price side shows NeedGold(). Both labels are written each time, so the hidden one is up
// to date too.
void VisitItemBtn::SetItemNum(int num) {
    NumObject->SetActive(num >= 1);
    ItemNumLabel->Object().SetActive(num >= 1);
    GoldObject->SetActive(num < 1);
    GoldNumLabel->Object().SetActive(num < 1);
    ItemNumLabel->SetNumber(num);
    GoldNumLabel->SetNumber(NeedGold());
}

// Rooms are compared by address, so a pointer other than Room::Terrace, null included, hides the
// button.
void VisitItemBtn::InitByRoom(const Room* room) { Object().SetActive(room == Room::Terrace); }

int VisitEggBtn::NeedGold() const { return Main::Instance->VisitController->GetEggPrice(); }
int VisitFlowerBtn::NeedGold() const { return Main::Instance->VisitController->GetFlowerPrice(); }

// ---- What both visit windows share ----

VisitController& VisitWindowBase::Visits() const { return *Main::Instance->VisitController; }

void VisitWindowBase::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("UserBanner", UserBanner).Add("AddFriendBtn", AddFriendBtn).Add("TopContainer", TopContainer);
    fields.Optional("adsController", adsController);
    fields.Optional("StealHideObjs", StealHideObjs).Optional("StealShowObjs", StealShowObjs);
    fields.Handler("Next", this, &VisitWindowBase::Next).Handler("Pre", this, &VisitWindowBase::Pre);
    fields.Handler("AddFriend", this, &VisitWindowBase::AddFriend);
}

void VisitWindowBase::OnCreate() {
    WindowBase::OnCreate();
    if (ScreenAdapter::Instance) ScreenAdapter::Instance->ChangeTopAchor(TopContainer, TopMargin);
    // Removing first keeps a repeated creation from subscribing twice. SetUserInfo is virtual, so
    // the pointer to the base method still runs the derived window's version.
    Visits().OnVisitChange.Remove({this, &VisitWindowBase::SetUserInfo});
    Visits().OnVisitChange.Add({this, &VisitWindowBase::SetUserInfo});
}

void VisitWindowBase::OnRelease() {
    WindowBase::OnRelease();
    if (!Main::Instance) return;
    // Undoes OnCreate, and the next line also drops the listener that AddFriend leaves behind
    // while no answer has come.
    Visits().OnVisitChange.Remove({this, &VisitWindowBase::SetUserInfo});
    Main::Instance->EventBus->RemoveListener(EventId::VISTI_ADD_FRIEND, {this, &VisitWindowBase::AddFriendEvent});
}

void VisitWindowBase::OnClose() {
    WindowBase::OnClose();
    HideAds();
}

// Gives OnCreate one method to subscribe for both windows; each of them overrides it with its own
// drawing.
void VisitWindowBase::SetUserInfo() {}

void VisitWindowBase::OnActive() {
    WindowBase::OnActive();
    ShowFollow();
}

// Without a host the strip keeps its last values, and a side without a neighbour keeps the head it
// had, since nothing is cleared here.
void VisitWindowBase::ShowHost(Ref<Sprite> pre, Ref<Sprite> next) {
    const VisitController& visit = Visits();
    if (visit.UserInfo) UserBanner->Show(*visit.UserInfo);
    ShowFollow();
    if (visit.PreFriend()) pre->SetSpriteName(UserManager::GetHeadIconById(visit.PreFriend()->Icon));
    if (visit.NextFriend()) next->SetSpriteName(UserManager::GetHeadIconById(visit.NextFriend()->Icon));
}

// The follow button shows while the host is no friend. The friends window, open over the visit, may follow or unfollow
// the host: what it did counts once it closes, and not only from the next host on.
void VisitWindowBase::ShowFollow() {
    const auto& host = Visits().UserInfo;
    AddFriendBtn->SetActive(!host || !FriendControl::Instance().IsFriend(host->id));
}

void VisitWindowBase::StealState(bool enable) {
    for (const Ref<SceneObject>& hidden : StealHideObjs) hidden->SetActive(!enable);
    for (const Ref<SceneObject>& shown : StealShowObjs) shown->SetActive(enable);
}

void VisitWindowBase::ShowAds() {
    AdsManager& ads = *Main::Instance->AdsManager;
    // Only this part depends on IsAdsOn and on the template's controller; the named banner below
    // is asked for in either case.
    if (ads.IsAdsOn() && adsController) {
        if (const auto banner = adsController->Get<BannerAdsController>()) banner->ShowAds();
    }
    ads.ShowBannerAds(BannerName(), [] {});
}

void VisitWindowBase::HideAds() { Main::Instance->AdsManager->HideBannerAds(BannerName()); }

void VisitWindowBase::Next() {
    AudioManager::PlayClick();
    Visits().NextVisit();
}

void VisitWindowBase::Pre() {
    AudioManager::PlayClick();
    Visits().PreVisit();
}

void VisitWindowBase::AddFriend() {
    AudioManager::PlayClick();
    const VisitController& visit = Visits();
    if (!visit.UserInfo) return;
    Cmd::FriendInfo info;
    info.id = visit.UserInfo->id;
    info.name = visit.UserInfo->name;
    info.userHead = visit.UserInfo->userHead;
    info.exp = visit.UserInfo->exp;
    info.vip = visit.UserInfo->vip;
    FriendControl::Instance().RequetAddFriend(info);
    EventBus& events = *Main::Instance->EventBus;
    // Pressing again before the answer must not add a second listener.
    events.RemoveListener(EventId::VISTI_ADD_FRIEND, {this, &VisitWindowBase::AddFriendEvent});
    events.AddListener(EventId::VISTI_ADD_FRIEND, {this, &VisitWindowBase::AddFriendEvent});
}

// Any follow answers here, a follow-all too: hide the button only once the host really is a friend.
void VisitWindowBase::AddFriendEvent(const Value& status) {
    // An empty status is no answer, so the listener stays. Another status ends the listening,
    // failure included, and the next press starts it again.
    if (status.Empty()) return;
    Main::Instance->EventBus->RemoveListener(EventId::VISTI_ADD_FRIEND, {this, &VisitWindowBase::AddFriendEvent});
    // The host is read now and not remembered from the press: if the player has moved from host A
    // to host B meanwhile, the button is judged by B.
    const auto& host = Visits().UserInfo;
    if (status.As<Cmd::Status>() == Cmd::Status::SUCCESS && host && FriendControl::Instance().IsFriend(host->id)) {
        AddFriendBtn->SetActive(false);
    }
}

// ---- The window over the visited rooms ----

void VisitWindow::Describe(Fields& fields) {
    VisitWindowBase::Describe(fields);
    fields.Add("SelfEggBtn", SelfEggBtn).Add("SelfFlowerBtn", SelfFlowerBtn).Add("PreHead", PreHead);
    fields.Add("NextHead", NextHead).Add("XianHuaJiDanObj", XianHuaJiDanObj);
    fields.Handler("OpenAwardWindow", this, &VisitWindow::OpenAwardWindow);
    fields.Handler("BackHome", [](const Args&) { GameStateManager::Instance().FireAction(GameAction::BackButton); });
}

void VisitWindow::OnCreate() {
    VisitWindowBase::OnCreate();
    EventBus& events = *Main::Instance->EventBus;
    for (const int event : {EventId::VISIT_EGG_CHANGE, EventId::VISIT_FLOWER_CHANGE}) {
        events.RemoveListener(event, {this, &VisitWindow::GiftCountChange});
        events.AddListener(event, {this, &VisitWindow::GiftCountChange});
    }
    events.RemoveListener(EventId::NEW_DAY, {this, &VisitWindow::OnNewDay});
    events.AddListener(EventId::NEW_DAY, {this, &VisitWindow::OnNewDay});
}

void VisitWindow::OnRelease() {
    VisitWindowBase::OnRelease();
    CancelCall("OpenAwardWindow");
    if (!Main::Instance) return;
    for (const int event : {EventId::VISIT_EGG_CHANGE, EventId::VISIT_FLOWER_CHANGE}) {
        Main::Instance->EventBus->RemoveListener(event, {this, &VisitWindow::GiftCountChange});
    }
    Main::Instance->EventBus->RemoveListener(EventId::NEW_DAY, {this, &VisitWindow::OnNewDay});
}

// A visit that lasts over midnight shows the new day's free gifts, and offers the day's videos for more again.
void VisitWindow::OnNewDay() {
    GiftCountChange({});
    // A closed window that is kept still hears NEW_DAY, hence the Closed test. An offer already on
    // screen is left alone, so its showing is not reported twice.
    if (!Closed && !XianHuaJiDanObj->ActiveSelf()) ShowXianHuaJiDanObj();
}

void VisitWindow::OnOpen(const Args& args) {
    VisitWindowBase::OnOpen(args);
    Refresh();
}

void VisitWindow::Refresh() {
    // Each window has its own visit type for the steal layout: Room here, Pet in VisitPetWindow. A
    // different type brings back the plain layout.
    StealState(Visits().VisitType == VisitController::VType::Room);
    ShowAds();
    ShowXianHuaJiDanObj();
}

void VisitWindow::SetUserInfo() {
    if (const Ref<VisitEffect> effect = VisitEffect::Instance) {
        Visits().IsGetAward ? effect->CloseBoxEffect() : effect->ShowBoxEffect();
    }
    GiftCountChange({});
    ShowHost(PreHead, NextHead);
}

void VisitWindow::ChangeRoom() { SelfFlowerBtn->InitByRoom(Visits().VisitRoom); }

// Each call with an offer sends both reports, even when the object was showing already, which is
// why OnNewDay tests first. Without an offer the object is hidden and nothing is reported.
void VisitWindow::ShowXianHuaJiDanObj() {
    const bool offered = Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::XianHuaJiDan);
    XianHuaJiDanObj->SetActive(offered);
    if (!offered) return;
    Analytics::Report(UmengEvents::ev_button_chuanmen_ads_showup);
    Analytics::Report(UmengEvents::ev_huoquxianhuajidan_show);
}

void VisitWindow::HideXianHuaJiDanObj() { XianHuaJiDanObj->SetActive(false); }

// The event's value is ignored, so it can be called with an empty one to redraw, as SetUserInfo
// and OnNewDay do.
void VisitWindow::GiftCountChange(const Value&) {
    SelfEggBtn->SetItemNum(Visits().GetEgg());
    SelfFlowerBtn->SetItemNum(Visits().GetFlower());
}

void VisitWindow::OpenAwardWindow() {
    // The award is read when the delay ends, not at the press. Only two arguments are passed, so
    // the award window gets 0 as its ad kind.
    CallLater("OpenAwardWindow", AwardWindowDelay, [] {
        const VisitController& visit = *Main::Instance->VisitController;
        WindowManager::OpenWindow(WindowType::VisitAwardWindow, {visit.DropItem, VisitController::BoxDrop});
    });
}

// ---- The window over the host's world ----

void VisitPetWindow::Describe(Fields& fields) {
    VisitWindowBase::Describe(fields);
    fields.Add("PreFriendSprite", PreFriendSprite).Add("NextFriendSprite", NextFriendSprite).Add("HouseBtn", HouseBtn);
    fields.Handler("BackClick", [](const Args&) { GameStateManager::Instance().FireAction(GameAction::BackButton); });
}

void VisitPetWindow::OnOpen(const Args& args) {
    VisitWindowBase::OnOpen(args);
    // The subscription reports only later changes, so the host that is already there is drawn on
    // opening.
    SetUserInfo();
    StealState(Visits().VisitType == VisitController::VType::Pet);
    ShowAds();
}

void VisitPetWindow::SetUserInfo() { ShowHost(PreFriendSprite, NextFriendSprite); }

// Gains fly to the house button.
void VisitPetWindow::OnActive() {
    VisitWindowBase::OnActive();
    // The overlay is looked up when the delay ends, not when it starts, and may be absent then.
    CallLater("BarnAnchor", BarnAnchorDelay, [this] {
        const auto& overlay = Main::Instance->PetManager->AlwaysTopWindow;
        if (overlay) overlay->SetBarnIcon(HouseBtn);
    });
}

// ---- The award window ----

void VisitAwardItemShow::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("sprite", sprite).Add("numLabel", numLabel);
}

void VisitAwardItemShow::Show(const VisitAwardItem& item) {
    numLabel->SetNumber(item.Count);
    sprite->SetSpriteName(item.Icon);
}

void VisitAwardWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("CurrentItem", CurrentItem).Add("CurrentNum", CurrentNum).Add("OtherItems", OtherItems);
    fields.Add("Background", Background);
    fields.Handler("CloseBoxEffect", this, &VisitAwardWindow::CloseBoxEffect);
}

void VisitAwardWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Three cases meet here. No arguments gives the default pair 990001 and 5; a first argument of
    // the right type gives that award; one of another type leaves DropItem empty, and value_or
    // below shows the default pair for it.
    DropItem = DropManager::DropItem{990001, 5};
    if (args.Count() > 0) {
        DropItem.reset();
        if (args[0].Is<DropManager::DropItem>()) DropItem = args[0].As<DropManager::DropItem>();
    }
    // Missing arguments count as 0: with two given, dropId is the second and adsType is 0. A
    // dropId below 1 skips the other awards.
    dropId = args.Count() >= 2 ? args[1].As<int>() : 0;
    adsType = args.Count() >= 3 ? args[2].As<int>() : 0;

    const VisitController& visit = *Main::Instance->VisitController;
    const DropManager::DropItem award = DropItem.value_or(DropManager::DropItem{990001, 5});
    const VisitAwardItem shown = visit.GetAwardItem(award);
    CurrentItem->SetSpriteName(shown.Icon);
    CurrentNum->SetNumber(shown.Count);
    if (dropId >= 1) {
        const DropManager& drops = *Main::Instance->DropManager;
        const auto others = visit.GetShowAward(award, drops.GetAllItem(drops.GetDropTableById(dropId)));
        // Stops at the shorter of the two lists: 3 awards for 5 slots fill the first 3 and leave
        // the other 2 as they are.
        for (std::size_t i = 0; i < others.size() && i < OtherItems.size(); ++i) OtherItems[i]->Show(others[i]);
    }
    Background->SetActive(true);
}

void VisitAwardWindow::OnClose() { WindowBase::OnClose(); }

// The window closes in either case; just for the TopHead ad kind the box effect is left untouched.
void VisitAwardWindow::CloseBoxEffect() {
    if (adsType != TopHeadAds) {
        if (const Ref<VisitEffect> effect = VisitEffect::Instance) effect->HideBoxEffect();
    }
    Close();
}

}  // namespace tuvo

namespace tuvo {

template <int RoomNumber>
Value VisitRoomBtn<RoomNumber>::GetActionData() const {
    const auto& states = GameStateManager::Instance();
    // RoomNumber is an index into this array, so its order must follow the aliases in the header:
    // VisitKitchenBtn has number 1 and yields rooms[1], the kitchen state. The states are looked
    // up at each call.
    const std::array<BaseGameState*, 4> rooms{states.VisitTerraceState, states.VisitKitchenState,
                                              states.VisitBathroomState, states.VisitBedroomState};
    return rooms[RoomNumber];
}

// GetActionData is defined in this source file and not in the header, so other sources can link
// only against the numbers instantiated here. A fifth room needs its line here and a fifth entry
// in the array above.
template class VisitRoomBtn<0>;
template class VisitRoomBtn<1>;
template class VisitRoomBtn<2>;
template class VisitRoomBtn<3>;

REGISTER_BEHAVIOUR(VisitTerraceBtn);
REGISTER_BEHAVIOUR(VisitKitchenBtn);
REGISTER_BEHAVIOUR(VisitBathroomBtn);
REGISTER_BEHAVIOUR(VisitBedroomBtn);
REGISTER_BEHAVIOUR(VisitChangeBtn);
REGISTER_BEHAVIOUR(VisitPetHouseBtn);
REGISTER_BEHAVIOUR(PickVisitButtonController);

}  // namespace tuvo

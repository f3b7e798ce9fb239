/*
 * Registers the HUD's buttons and gives some of them a red dot or a picture. A dot button calls
 * Watch from OnCreate: this sets the dot from the state at that moment, then ShowDot follows the
 * boolean payload of one event until OnRelease takes the listener off.
 */
#include "ui/hud/HudButtons.h"

#include "core/Main.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "platform/SDKManager.h"
#include "social/FriendMsgController.h"
#include "social/MailManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(TopButtonController);
REGISTER_BEHAVIOUR(DollButtonController);
REGISTER_BEHAVIOUR(DuiButtonController);
REGISTER_BEHAVIOUR(FMH5ButtonController);
REGISTER_BEHAVIOUR(FruitButtonController);
REGISTER_BEHAVIOUR(GunButtonController);
REGISTER_BEHAVIOUR(ShuaiButtonController);
REGISTER_BEHAVIOUR(NewButtonController);
REGISTER_BEHAVIOUR(PreviousButtonController);
REGISTER_BEHAVIOUR(NextButtonController);
REGISTER_BEHAVIOUR(LingQuFuZhuangButtonCotroller);
REGISTER_BEHAVIOUR(ShuaYaJiangLiBtnController);
REGISTER_BEHAVIOUR(XianHuaJiDanButtonController);
REGISTER_BEHAVIOUR(YinSiButtonController);
REGISTER_BEHAVIOUR(ReturnBtnController);
REGISTER_BEHAVIOUR(SettingButtonController);
REGISTER_BEHAVIOUR(MiniGameButtonController);
REGISTER_BEHAVIOUR(VisitButtonController);
REGISTER_BEHAVIOUR(ARButtonController);
REGISTER_BEHAVIOUR(TravelButtonController);
REGISTER_BEHAVIOUR(FarmButtonContainer);
REGISTER_BEHAVIOUR(FrontDoorButtonController);
REGISTER_BEHAVIOUR(FriendButtonController);
REGISTER_BEHAVIOUR(MsgButtonController);
REGISTER_BEHAVIOUR(PhoneButtonController);
REGISTER_BEHAVIOUR(ShowButtonController);
REGISTER_BEHAVIOUR(ActivityButtonController);
REGISTER_BEHAVIOUR(MonthButtonController);
REGISTER_BEHAVIOUR(WantButtonController);

void RedDotButton::Describe(Fields& fields) {
    // The override replaces the base version, so without this call the base fields would be left
    // out.
    MainBannerBtn::Describe(fields);
    fields.Add("Dian", Dian);
}

void RedDotButton::Watch(int eventId, bool shownAtFirst) {
    // Kept for OnRelease, which has only this id to go by: a second Watch with another event would
    // leave the first listener on the bus.
    m_eventId = eventId;
    Dian->SetActive(shownAtFirst);
    Main::Instance->EventBus->AddListener(eventId, {this, &RedDotButton::ShowDot});
}

void RedDotButton::OnRelease() {
    // Main can be gone before the button at shutdown, and then there is no bus to leave.
    if (Main::Instance) Main::Instance->EventBus->RemoveListener(m_eventId, {this, &RedDotButton::ShowDot});
}

void RedDotButton::ShowDot(const Value& shown) { Dian->SetActive(shown.As<bool>()); }

void FriendButtonController::OnCreate() {
    const FriendMsgController& notices = *Main::Instance->FriendMsgController;
    // Either list is enough to light the dot at first.
    Watch(EventId::FRIEND_RECEIVE_MSG, !notices.GetMsgList().empty() || !notices.GetFollowMsgs().empty());
}

void MsgButtonController::OnCreate() { Watch(EventId::NEW_MAIL, MailManager::Instance().HasNewMail()); }
void PhoneButtonController::OnCreate() {
    Watch(EventId::Main_New_Phone, Main::Instance->SDKManager->HasUnreadFeedback());
}
// Uses the same event and first state as MsgButtonController, so the two dots change together.
void ShowButtonController::OnCreate() { Watch(EventId::NEW_MAIL, MailManager::Instance().HasNewMail()); }

void ShowButtonController::Describe(Fields& fields) {
    RedDotButton::Describe(fields);
    fields.Add("Icon", Icon).Handler("SetIcon", this, &ShowButtonController::SetIcon);
}

void ShowButtonController::SetIcon(bool expanded) {
    Icon->SetSpriteName(expanded ? "mainwin_icon_shrink" : "mainwin_icon_spread");
}

void ActivityButtonController::Describe(Fields& fields) {
    GameActionQwidBtn::Describe(fields);
    // The object may be left unset, which is why OnActivate tests it.
    fields.Optional("AdsObj", AdsObj);
}

void ActivityButtonController::OnActivate() {
    if (AdsObj) AdsObj->SetActive(false);
}

void MonthButtonController::OnCreate() {
    // Hidden objects are searched too, so the sprite is found even while it is inactive.
    const Ref<Sprite> picture = Object().Child(0)->GetInChildren<Sprite>(Hidden::Include);
    picture->SetSpriteName(Main::Instance->SDKManager->IsShowYiDongMonth() ? "ic_cwlb" : "cwyklb-icon");
}

}  // namespace tuvo

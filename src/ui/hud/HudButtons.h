#pragma once

#include "pet/WantToState.h"
#include "ui/WindowType.h"
#include "ui/buttons/ButtonActionController.h"

namespace engine {
class Sprite;
}

namespace tuvo {

class TopButtonController : public ActionButton<GameAction::OpenTop> {};
class DollButtonController : public ActionButton<GameAction::OpenDollWindow> {};
class DuiButtonController : public ActionButton<GameAction::OpenDuiWindow> {};
class FMH5ButtonController : public ActionButton<GameAction::FMH5, MainBannerBtn> {};
class FruitButtonController : public ActionButton<GameAction::StartFruitGame, MainBannerBtn> {};
class GunButtonController : public ActionButton<GameAction::OpenGunGift> {};
class ShuaiButtonController : public ActionButton<GameAction::OpenShuaiGift> {};
class NewButtonController : public ActionButton<GameAction::OpenNewGift> {};
class PreviousButtonController : public ActionButton<GameAction::Previous, GameActionButtonController> {};
class NextButtonController : public ActionButton<GameAction::Next, GameActionButtonController> {};
class LingQuFuZhuangButtonCotroller : public ActionButton<GameAction::LingQuFuZhuang> {};
class ShuaYaJiangLiBtnController : public ActionButton<GameAction::ShuaYaJiangLi> {};
class XianHuaJiDanButtonController : public ActionButton<GameAction::XianHuaJiDan> {};
class YinSiButtonController : public ActionButton<GameAction::YinSi> {};
class ReturnBtnController : public ActionButton<GameAction::OpenRoleSelect> {};
class SettingButtonController : public ActionButton<GameAction::OpenSettingWindow> {};

// The ways into the mini-games, visits, photos, travel and the online farm.
class MiniGameButtonController : public ActionButton<GameAction::OpenMiniGameWindow, MainBannerBtn> {};
class VisitButtonController : public ActionButton<GameAction::SearchVisit, MainBannerBtn> {};
class ARButtonController : public ActionButton<GameAction::OpenAR, MainBannerBtn> {};
class TravelButtonController : public ActionButton<GameAction::RequireTravelData, MainBannerBtn> {};
class FarmButtonContainer : public ActionButton<GameAction::RequireFarmServiceTime, MainBannerBtn> {};
// Out through the front door, where the hub of the picture book, the letters and home waits.
class FrontDoorButtonController : public ActionButton<GameAction::OpenRoleSelect, MainBannerBtn> {
public:
    Value GetActionData() const override { return WindowType::MainRoomWindow; }
};

// A button whose red dot follows the boolean payload of an event.
class RedDotButton : public MainBannerBtn {
public:
    void Describe(Fields& fields) override;

protected:
    void Watch(int eventId, bool shownAtFirst);

private:
    void OnRelease() override;
    void ShowDot(const Value& shown);

    Ref<SceneObject> Dian;
    int m_eventId = 0;
};

// Its dot shows while friends' notices wait.
class FriendButtonController : public ActionButton<GameAction::OpenFriendWindow, RedDotButton> {
private:
    void OnCreate() override;
};

class MsgButtonController : public ActionButton<GameAction::OpenMsg, RedDotButton> {
private:
    void OnCreate() override;
};

// The way to customer service; its dot tells of an answer.
class PhoneButtonController : public ActionButton<GameAction::CallPhone, RedDotButton> {
private:
    void OnCreate() override;
};

// Opens the setting panel, and has the dot of the mailbox inside it.
class ShowButtonController : public ActionButton<GameAction::MainShow, RedDotButton> {
public:
    void Describe(Fields& fields) override;
    void SetIcon(bool expanded);

private:
    void OnCreate() override;

    Ref<Sprite> Icon;
};

class ActivityButtonController : public ActionButton<GameAction::OpenActivityWindow> {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;

    Ref<SceneObject> AdsObj;
};

// Shows the picture of the month gift that this carrier offers.
class MonthButtonController : public ActionButton<GameAction::OpenMonthGift> {
private:
    void OnCreate() override;
};

// The pet's thought bubble: a tap leads the pet to what it wants.
class WantButtonController : public ActionButton<GameAction::GoToWant> {
public:
    void SetWantState(WantToState state) { m_state = state; }
    Value GetActionData() const override { return m_state; }

private:
    WantToState m_state = WantToState::None;
};

}  // namespace tuvo

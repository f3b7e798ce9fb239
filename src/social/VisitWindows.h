#pragma once

#include "progression/rewards/DropManager.h"
#include "social/VisitController.h"
#include "ui/WindowBase.h"
#include "ui/buttons/GameActionQwidBtn.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

struct Room;

// The host's strip: name, level, head, and the eggs and flowers they were given.
class VisitUserBanner : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetNameLevel(const std::string& name, const Cmd::Text& exp);
    void SetEgg(int num);
    void SetFlower(int num);
    void SetHead(int head);
    void Show(const Cmd::VisitUserInfo& host);

private:
    Ref<Label> NameLabel, LevelLabel, EggNumLabel, FlowerNumLabel;
    Ref<Sprite> HeadSprite;
};

// An egg or flower button: the number the player can give, or the price of one.
class VisitItemBtn : public GameActionQwidBtn {
public:
    bool IsShowAds = false;

    void Describe(Fields& fields) override;
    Value GetActionData() const override;
    virtual int NeedGold() const = 0;
    void SetItemNum(int num);
    // Flowers go only to the terrace.
    void InitByRoom(const Room* room);

private:
    Ref<SceneObject> NumObject, GoldObject;
    Ref<Label> ItemNumLabel, GoldNumLabel;
};

class VisitEggBtn : public VisitItemBtn {
public:
    GameAction Action() const override { return GameAction::GetEgg; }
    int NeedGold() const override;
};

class VisitFlowerBtn : public VisitItemBtn {
public:
    GameAction Action() const override { return GameAction::GetFlower; }
    int NeedGold() const override;
};

// What the two visit windows share: the host, the neighbours and the follow button.
class VisitWindowBase : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnClose() override;
    void OnActive() override;
    virtual void SetUserInfo();

protected:
    void OnCreate() override;
    void OnRelease() override;
    void StealState(bool enable);
    void ShowAds();
    void HideAds();
    void ShowHost(Ref<Sprite> pre, Ref<Sprite> next);
    void ShowFollow();
    virtual std::string BannerName() const = 0;

    VisitController& Visits() const;
    Ref<VisitUserBanner> UserBanner;
    Ref<SceneObject> AddFriendBtn, TopContainer, adsController;
    std::vector<Ref<SceneObject>> StealHideObjs, StealShowObjs;

private:
    void Next();
    void Pre();
    void AddFriend();
    void AddFriendEvent(const Value& status);
};

// Over the visited rooms.
class VisitWindow : public VisitWindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void SetUserInfo() override;
    void ChangeRoom();
    // A new host: the layout of a lucky-wheel visit, or of a plain one.
    void Refresh();
    void ShowAds() { VisitWindowBase::ShowAds(); }
    void HideAds() { VisitWindowBase::HideAds(); }
    void ShowXianHuaJiDanObj();
    void HideXianHuaJiDanObj();

private:
    void OnCreate() override;
    void OnRelease() override;
    std::string BannerName() const override { return "banner_friend_room"; }
    void GiftCountChange(const Value&);
    void OnNewDay();
    void OpenAwardWindow();

    Ref<VisitItemBtn> SelfEggBtn, SelfFlowerBtn;
    Ref<Sprite> PreHead, NextHead;
    Ref<SceneObject> XianHuaJiDanObj;
};

// Over the host's outdoor world.
class VisitPetWindow : public VisitWindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnActive() override;
    void SetUserInfo() override;

private:
    std::string BannerName() const override { return "banner_friend_pet"; }

    Ref<Sprite> PreFriendSprite, NextFriendSprite;
    Ref<SceneObject> HouseBtn;
};

// One of the other awards a box could have held.
class VisitAwardItemShow : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Show(const VisitAwardItem& item);

private:
    Ref<Sprite> sprite;
    Ref<Label> numLabel;
};

// The award of a box, beside the others it could have held. Arguments: the award, a drop table, an ad kind.
class VisitAwardWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void CloseBoxEffect();

    Ref<Sprite> CurrentItem;
    Ref<Label> CurrentNum;
    std::vector<Ref<VisitAwardItemShow>> OtherItems;
    Ref<SceneObject> Background;
    std::optional<DropManager::DropItem> DropItem;
    int dropId = 0;
    int adsType = 0;
};

}  // namespace tuvo

namespace tuvo {

// The ways between the visited rooms, to another home and to the host's outdoor world.
template <int RoomNumber>
class VisitRoomBtn : public GameActionQwidBtn {
public:
    GameAction Action() const override { return GameAction::ChangeVisitRoom; }
    Value GetActionData() const override;
};
using VisitTerraceBtn = VisitRoomBtn<0>;
using VisitKitchenBtn = VisitRoomBtn<1>;
using VisitBathroomBtn = VisitRoomBtn<2>;
using VisitBedroomBtn = VisitRoomBtn<3>;

class VisitChangeBtn : public GameActionQwidBtn {
public:
    GameAction Action() const override { return GameAction::SearchVisit; }
};

class VisitPetHouseBtn : public GameActionQwidBtn {
public:
    GameAction Action() const override { return GameAction::VisitPetHouseChange; }
};

// From the own outdoor world to a stranger's, where something is ripe to take.
class PickVisitButtonController : public GameActionQwidBtn {
public:
    GameAction Action() const override { return GameAction::ZhuanPanVisitPet; }
};

}  // namespace tuvo

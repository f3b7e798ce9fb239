/*
 * Game states for walking through a visited player's house, one class per room over a shared
 * abstract base. The base declares the handling of entering, leaving, actions, gifts and ads, and
 * each room supplies its level, its Room and its EditState through virtual calls. The kitchen and
 * the bathroom add nothing more, while the terrace also overrides OnExit and OnAction, and the
 * bedroom OnEnter and OnExit. ExitToState is one static pointer for the four, but the visit id and
 * the current message belong to each room object.
 */
#pragma once

#include "core/BaseGameState.h"
#include "net/messages/Social.h"
#include "net/services/social/VisitService.h"

namespace tuvo {

struct Room;
class VisitWindow;

// A room of the visited player's house: the host's furniture, the host's pet, the visit window, and the ways to the
// other rooms, to other homes and back.
class VisitRoomState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    // The own room to go back to; shared by the four.
    static inline BaseGameState* ExitToState = nullptr;

    // The method has the same name as the struct, so inside these classes the type must be written
    // tuvo::Room; the VisitWindow member below needs the same.
    virtual const tuvo::Room* Room() const = 0;
    virtual BaseGameState* EditState() const = 0;

    void OnEnter(BaseGameState* previous, const Value& data) override;
    void OnExit(BaseGameState* next, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

    void ShowBannerAds();
    void GiveGift(VisitService::Gift gift, bool isShowAds);

protected:
    Ref<tuvo::VisitWindow> VisitWindow;

private:
    bool IsVisitRoom(const BaseGameState* state) const;
    void Furnish();
    void Poke(GameAction action);
    void AskVisit(int userId, Cmd::FriendMsgType why);
    void OpenVisit();
    void GoHome();
    void ToVisitedWorld();
    void GiveGiftDoing(VisitService::Gift gift);
    void ShowEffect(VisitService::Gift gift);
    void AdsDoneDel(const Value& gift);
    void XianHuaJiDan();
    void XianHuaJiDanAdsDone(const Value&);

    // Not static, so moving to another room means another state object with its own copy of these
    // three, starting at -1 and F_EGG.
    int visitId = -1;
    Cmd::FriendMessage curFriendMsg;
    Cmd::FriendMsgType curVisitType = Cmd::FriendMsgType::F_EGG;
};

class VisitTerraceState : public VisitRoomState {
public:
    explicit VisitTerraceState(tuvo::GameStateManager* manager);
    const Level* LevelEnum() const override { return Level::VisitTerrace; }
    const tuvo::Room* Room() const override;
    BaseGameState* EditState() const override;
    void OnExit(BaseGameState* next, const Value& data) override;
    void OnAction(GameAction action, const Value& data) override;

private:
    void OpenBox();
};

class VisitKitchenState : public VisitRoomState {
public:
    explicit VisitKitchenState(tuvo::GameStateManager* manager);
    const Level* LevelEnum() const override { return Level::VisitKitchen; }
    const tuvo::Room* Room() const override;
    BaseGameState* EditState() const override;
};

class VisitBathroomState : public VisitRoomState {
public:
    explicit VisitBathroomState(tuvo::GameStateManager* manager);
    const Level* LevelEnum() const override { return Level::VisitBathroom; }
    const tuvo::Room* Room() const override;
    BaseGameState* EditState() const override;
};

class VisitBedroomState : public VisitRoomState {
public:
    explicit VisitBedroomState(tuvo::GameStateManager* manager);
    const Level* LevelEnum() const override { return Level::VisitBedroom; }
    const tuvo::Room* Room() const override;
    BaseGameState* EditState() const override;
    void OnEnter(BaseGameState* previous, const Value& data) override;
    void OnExit(BaseGameState* next, const Value& data) override;
};

}  // namespace tuvo

#pragma once

#include "core/BaseGameState.h"
#include "minigames/common/MiniGameManager.h"
#include "net/messages/Social.h"
#include "pet/WantToState.h"

namespace tuvo {

struct Room;

// What the four rooms share, and the hub of the main screen: it turns the actions of the head-up display into room
// changes, other states, windows, requests and advertisements.
class CommonRoomState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    virtual const tuvo::Room* Room() const = 0;
    virtual BaseGameState* EditState() const = 0;

    void OnPreEnter(BaseGameState* previousState, const Value& data) override;
    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnUpdate() override;
    void OnAction(GameAction action, const Value& data) override;

    // Where a state entered from `previous` goes back to: that room, else the one `remembered`, else `fallback`.
    static BaseGameState* ChooseExit(BaseGameState* previous, BaseGameState* remembered, BaseGameState* fallback);

    void ChangeRoomState(BaseGameState* target);
    // The edit state of the room that a `RoomShareData` speaks of, else this room's own.
    BaseGameState* GetEditState(const Value& data) const;
    void ChangeMiniGameState(MiniGameManager::Game game);
    // Takes the player to where the pet's wish can be granted.
    void WantGo(WantToState state);

    // While another window covers the room the pet is hidden and a level-up waits.
    void OpenOtherWindow();
    void CloseOtherWindow();
    bool IsOpenLevel() const { return isOpenLevelEffect; }
    // While the light of a level-up shows, the room waits for the level-up's window: a press that was on its way, such
    // as one on the wardrobe's button, would take the player away and the window would never come.
    bool TakesAction(GameAction action) const override;
    bool TryOpenAutoLevelTree();

    // Prompts. The automatic ones keep out of the tutorial's and each other's way.
    void ManualOpenSign();
    void AutoOpenSign();
    void AutoOpenTask();
    void AutoOpenDayReward();
    bool AutoOpenWechat();

    bool IsShouldPlayMusic(BaseGameState* previousState) const;
    static void CallPhone();
    // The web store's address, signed for this player and this moment.
    static std::string storeUrl();

private:
    // Each answers whether the action was one of its own.
    bool HandlePoke(GameAction action);
    bool HandleStateChange(GameAction action, const Value& data);
    bool HandleWindow(GameAction action, const Value& data);
    bool HandleRequest(GameAction action, const Value& data);
    bool HandleOffer(GameAction action);

    void SetOpenLevelUpDone();
    void OpenVisit();
    void RequirePetInfo();
    void RequireVisitInfo();
    void RequireFriendVisit();
    void OfferOnlineReward();
    void OnlineAdsBtnClick();
    void OnlineAdsSucBack();

    static inline bool isOpenTask = false;
    static inline bool isCanWechat = false;
    static inline bool m_IsOpenDayRewardToday = false;

    bool isOpenOtherWindow = false;
    bool isOpenLevelEffect = false;
    int visitId = -1;
    Cmd::FriendMessage curFriendMsg;
    Cmd::FriendMsgType curVisitType = Cmd::FriendMsgType::F_EGG;
    // The online-time reward on offer.
    int reward = -1;
};

}  // namespace tuvo

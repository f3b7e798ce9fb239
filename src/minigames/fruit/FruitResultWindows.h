#pragma once

#include "social/FriendControl.h"
#include "social/FriendMsgController.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
class WrapContent;
}  // namespace engine

namespace tuvo {

class WardrobeItem;

// One player's line of a challenge's result: head, name, score and the win or lose mark.
class DonePlayerInfo : public Behaviour {
public:
    Ref<engine::Sprite> HeadSprite;
    Ref<Label> NameLabel, ScoreLabel;
    Ref<SceneObject> Win, Lose;

    void Describe(Fields& fields) override;
    void Init(const std::string& head, const std::string& name, int score, bool win);
};

// The result of a throw-fruit game: the score, the challenger's beside it, and the way to challenge friends.
class GameDoneWindow : public WindowBase {
public:
    Ref<Label> ScoreLabel, WinNumLabel;
    Ref<SceneObject> BottomBg, Info, EffectTitle, ShareBtnObj, ChallengeBtnObj, PetPlace;
    Ref<DonePlayerInfo> MyInfo, FriendInfo;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnActive() override;
    void OnDeactive() override;
    void OnClose() override;
    // The friends whose best throw-fruit score is not above this one.
    static int WinFriendNum(int score);
    void ShareBtnClick();
    void ChallengeBtnClick();

private:
    Ref<SceneObject> tuvo;
    // What the copy shows: the pet's model and what it wore, category by category.
    Ref<SceneObject> copiedModel;
    std::vector<std::shared_ptr<WardrobeItem>> copiedLook;
    // The pet greets the player at the first result only.
    bool greeted = false;
};

class ToChanllengeWindow;

// One friend of the picker; the row is reused for another friend as the list scrolls.
class ChallengeItemView : public Behaviour {
public:
    Ref<engine::Sprite> HeadSprite;
    Ref<Label> NameLabel, ScoreLabel;
    Ref<SceneObject> ChallengedObj, ChallengeBtnObj;

    void Describe(Fields& fields) override;
    // `noChallenge`: the friend has not been challenged since the last game.
    void Init(const FriendBaseData& data, Ref<ToChanllengeWindow> friendtWin, bool noChallenge);
    void OnUpdateItem(const FriendBaseData& data, bool noChallenge);
    void ChangeChallengeState();
    void ChangeBtnClick();

private:
    void ShowItemView(bool noChallenge);

    FriendBaseData m_friendData;
    Ref<ToChanllengeWindow> m_Win;
    bool isChallenge = false;
};

// Picks the friends to challenge with the score of the game just played, through a few rows that wrap around.
class ToChanllengeWindow : public WindowBase {
public:
    static constexpr int ItemCount = 7;

    Ref<engine::WrapContent> WrapContent;
    Ref<engine::ScrollView> ScrollView;
    Ref<SceneObject> Empty;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnOpen(const Args& args) override;
    void RemoveChangeId(int id);
    void OneTimeChallenge();
    const std::vector<Ref<ChallengeItemView>>& Rows() const { return ViewList; }

private:
    void InitFriendInfo();
    void ChangeWrapContent();
    void OnUpdateItemView(Ref<SceneObject> go, int realIndex);
    bool NotChallenged(int id) const;

    std::vector<Ref<ChallengeItemView>> ViewList;
    std::vector<FriendBaseData> m_friendList;
    std::vector<int> oneChallengeList;
    bool m_built = false;
};

// The challenges that friends sent: answer one, or play a free game.
class FromChallengeWindow : public WindowBase {
public:
    Ref<SceneObject> Grid;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void StartBtnClick();

private:
    void StartGame(const FriendMsgController::Notice& challenge, int score);
    std::vector<Ref<SceneObject>> views;
};

// How friends did against the player's challenges; shown once, then the game goes on.
class ChallengeResultWindow : public WindowBase {
public:
    Ref<SceneObject> Grid;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    std::vector<Ref<SceneObject>> views;
    // The results on show, which are the ones seen once the window closes.
    FriendMsgController::Notices m_shown;
};

}  // namespace tuvo

#pragma once

#include "social/FriendControl.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
class TextInput;
class WrapContent;
}  // namespace engine

namespace tuvo {

class FriendMainWindow;
class FollowWindow;

// Shows a long list with a few rows: each row is named with the index of the entry it shows.
class RowPool {
public:
    using Bind = std::function<void(Ref<SceneObject> row, int index)>;

    void Init(Ref<WrapContent> wrap, Ref<ScrollView> scroll, Bind bind);
    // From the top again.
    void Build(int count);
    // Keeps the place; rows past the end go.
    void Rebind(int count);

private:
    void OnPlaced(Ref<SceneObject> row, int index);

    Ref<WrapContent> m_wrap;
    Ref<ScrollView> m_scroll;
    Bind m_bind;
    int m_count = 0;
};

// A row of the friends or fans tab.
class FriendItemView : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Init(const FriendBaseData& data, Ref<FriendMainWindow> win);

private:
    void OnClick();
    void DeleteOnClick();

    Ref<Sprite> MedalSpr;
    Ref<Label> RangkingLbl;
    Ref<SceneObject> RankGo;
    Ref<Sprite> HeadIcon;
    Ref<SceneObject> VipSpr;
    Ref<Label> NameLbl;
    Ref<Label> LevelLbl;
    Ref<SceneObject> DeleteGo;
    Ref<SceneObject> CanSteal;
    FriendBaseData m_friendData;
    Ref<FriendMainWindow> m_friendMainWin;
};

// A row of the messages tab.
class MessageItemView : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Init(const FriendMsgController::Notice& message, Ref<FriendMainWindow> win);
    // The text of a notice; empty for a kind that has none.
    static std::string TextOf(const Cmd::FriendMessage& message);

private:
    void OnClick();
    void AddFriendClick();

    Ref<Label> ContextLbl;
    Ref<Sprite> HeadSprite;
    Ref<SceneObject> VisitBtn;
    Ref<SceneObject> AddBtn;
    FriendMsgController::Notice m_friendMessage;
    Ref<FriendMainWindow> m_friendMainWin;
};

// Friends, fans and what they have done, in three tabs.
class FriendMainWindow : public WindowBase {
public:
    enum TabId { FriendsTab = 1, FansTab = 2, MessagesTab = 3 };

    int Tab = FriendsTab;
    int ItemCount = 7;
    Vec3 PanelPos1{0, -46, 0};
    Vec2 PanelClipSize1{612, 420};
    Vec3 PanelPos2{0, -28, 0};
    Vec2 PanelClipSize2{612, 470};

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    void InitFriendInfo();
    void InitFansInfo();
    void InitMessageInfo();
    void UpdateFriendItemView();

private:
    void OnCreate() override;
    void Tick() override;
    void ShowNoticeCount();
    void ShowTab(int tab);
    void SetCurBtnStatus(int tab);
    void PlacePanel(Ref<ScrollView> scroll);
    void UpdateFansItemView(const Value&);
    void OnNoticesCame(const Value&);
    void ShowMessagesNote();
    void ConfirmDelete();

    Ref<WrapContent> FriendWrapContent, FansWrapContent, MessageWrapContent;
    Ref<ScrollView> FriendScrllView, FansScrllView, MesageScrollView;
    Ref<SceneObject> FriendInfoGo, FansInfoGo, MessageInfoGo;
    Ref<SceneObject> FriendBtnBG1, FansBtnBG1, MessageBtnBG1, FriendBtnBG2, FansBtnBG2, MessageBtnBG2;
    Ref<SceneObject> FoloowGo, ClearBtnGo, EmptyMessGo;
    Ref<Label> MessageCountLbl, MyEggNumLabel, MyFlowerNumLabel, MyFansNumLabel;
    std::vector<Ref<FriendItemView>> FriendViewList, FansViewList;
    std::vector<Ref<MessageItemView>> MessageViewList;
    RowPool m_friends, m_fans, m_messages;
    bool m_noticesCame = false;
    // The notices on show when the player asked to clear them.
    FriendMsgController::Notices m_clearing;
};

// A row of new followers.
class FollowItemView : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Init(const FriendMsgController::Notice& message);

private:
    void AddBtnOnClick();

    Ref<Sprite> IconSpr;
    Ref<Label> NameLbl;
    Ref<Label> LevelLbl;
    Ref<SceneObject> VipSpr;
    FriendMsgController::Notice m_friendMessage;
};

// Those who started following the player, to follow back one by one or all at once.
class FollowWindow : public WindowBase {
public:
    int ItemCount = 7;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void UpdateFollowItemView();

private:
    void OnCreate() override;
    void Tick() override;
    void OnNoticesCame(const Value&);

    Ref<WrapContent> FollowWrapContent;
    Ref<ScrollView> FollowScrllView;
    std::vector<Ref<FollowItemView>> FollowViewList;
    RowPool m_rows;
    bool m_noticesCame = false;
};

// The player's own id, and a search by id.
class FindFriendWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void UpdateView(Cmd::Status status);

private:
    void LookUpOnClick();
    void AddFriendOnClick();
    void CopyIdOnClick();

    Ref<Label> MyIDLbl;
    Ref<TextInput> Input;
    Ref<SceneObject> FindGo, NotFindGo, OtherPlayerGo, AddAddBtn, OtherPlayerVipSpr;
    Ref<Label> OtherPlayerNameLbl, OtherPlayerLevelLbl;
    Ref<Sprite> OtherPlayerIconSpr;
};

// A question with OK and cancel. Arguments: the question, a second line or nothing, on cancel, on OK.
class NotifyWin : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void OnAction();
    void OnCancel();

    Ref<Label> DesLbl;
    Ref<Label> NameLbl;
    Callback CancelCallBack;
    Callback ActionCallBack;
};

// Level and "级" of an experience text.
std::string LevelText(double exp);

}  // namespace tuvo

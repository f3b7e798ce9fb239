/*
 * Shows the friends window with its three tabs, the follow window, the player search and the
 * confirm dialog, all from data that FriendControl and FriendMsgController hold. Each list has a
 * RowPool over a small set of reused rows: when a row is placed at an index, the pool's bind
 * function reads that entry from the live list. A pool must therefore be given the new count
 * whenever its list changes, through Build to start from the top or Rebind to stay in place.
 * Arriving notices only set a flag, and the next Tick brings the rows up to date.
 */
#include "social/FriendWindows.h"

#include "core/GameAction.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "core/Utils.h"
#include "data/resources/PrefabPathInfo.h"
#include "data/resources/ResourceMgr.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/layout/WrapContent.h"
#include "farm/barn/BarnManager.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "net/ServiceTime.h"
#include "pet/MainGameLogic.h"
#include "platform/SDKManager.h"
#include "ui/WindowManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FriendItemView);
REGISTER_BEHAVIOUR(MessageItemView);
REGISTER_BEHAVIOUR(FriendMainWindow);
REGISTER_BEHAVIOUR(FollowItemView);
REGISTER_BEHAVIOUR(FollowWindow);
REGISTER_BEHAVIOUR(FindFriendWindow);
REGISTER_BEHAVIOUR(NotifyWin);

namespace {

FriendControl& Friends() { return FriendControl::Instance(); }
FriendMsgController& Notices() { return *Main::Instance->FriendMsgController; }

// Makes a fixed number of rows, however long the list behind them is. The names given here are the
// starting indices; RowPool::OnPlaced renames a row each time it stands for another entry.
template <class View>
std::vector<Ref<View>> MakeRows(int resource, Ref<SceneObject> parent, int count) {
    std::vector<Ref<View>> rows;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> row = ResourceMgr::LoadAsset(resource)->Clone(parent);
        row->Name = std::to_string(i);
        rows.push_back(row->Get<View>());
    }
    return rows;
}

}  // namespace

// Follow notices and search results are shown from their experience, so the level is worked out
// here, while a friend's row prints the level stored in its data.
std::string LevelText(double exp) { return std::to_string(Main::Instance->MainGameLogic->GetLevelForXp(exp)) + "级"; }

// The bind function is stored before the listener is added, so no placement can find it empty.
void RowPool::Init(Ref<WrapContent> wrap, Ref<ScrollView> scroll, Bind bind) {
    m_wrap = wrap;
    m_scroll = scroll;
    m_bind = std::move(bind);
    m_wrap->ItemPlaced.Add({this, &RowPool::OnPlaced});
}

void RowPool::Build(int count) {
    // Set before the rows are laid out, because OnPlaced checks each index against this count.
    m_count = count;
    m_wrap->ItemCount = count;
    if (count == 0) {
        // With no entries OnPlaced would bind nothing, and the rows would go on showing what they
        // held before, so they are hidden instead.
        for (const Ref<SceneObject>& row : m_wrap->Object().Children()) row->SetActive(false);
    } else {
        m_wrap->ResetItems();
    }
    m_scroll->ResetPosition();
}

// Unlike Build, this leaves the scroll position alone, which suits an entry removed or a page
// added while the player is somewhere down the list.
void RowPool::Rebind(int count) {
    m_count = count;
    m_wrap->ItemCount = std::max(count, 0);
    if (count <= 0) {
        for (const Ref<SceneObject>& row : m_wrap->Object().Children()) row->SetActive(false);
        return;
    }
    // Every row is laid out again around where the list stands, as when it scrolls. Hiding only the rows past a new,
    // shorter end left a hole in the list for each entry taken off it: the rows that remained no longer covered the
    // view, and the entries they had stood for were shown nowhere.
    m_wrap->ResetItems();
}

void RowPool::OnPlaced(Ref<SceneObject> row, int index) {
    // With a count of 3, indices 0 to 2 are bound and 3 is passed over. The bind functions read
    // their lists with at, which throws past the end, so the count must not be larger than the
    // list.
    if (index < 0 || index >= m_count) return;
    row->Name = std::to_string(index);
    m_bind(row, index);
}

// ---- Friend and fan rows ----

void FriendItemView::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("MedalSpr", MedalSpr).Add("RangkingLbl", RangkingLbl).Add("RankGo", RankGo).Add("HeadIcon", HeadIcon);
    fields.Add("VipSpr", VipSpr).Add("NameLbl", NameLbl).Add("LevelLbl", LevelLbl).Add("DeleteGo", DeleteGo);
    fields.Add("CanSteal", CanSteal);
    fields.Handler("OnClick", this, &FriendItemView::OnClick)
        .Handler("DeleteOnClick", this, &FriendItemView::DeleteOnClick);
}

// A row is used for one entry after another, so each part that differs between entries has to be
// set both ways here. Anything only switched on would stay on for the next friend or fan.
void FriendItemView::Init(const FriendBaseData& data, Ref<FriendMainWindow> win) {
    m_friendData = data;
    m_friendMainWin = win;
    const bool ranked = data.Ranking != 0;
    RankGo->SetActive(ranked);
    // Without a rank the head moves 60 units further left, from -140 to -200.
    HeadIcon->Object().SetLocalPosition({ranked ? -140.f : -200.f, 0, 0});
    if (ranked) {
        const bool medal = data.Ranking <= 3;
        MedalSpr->Object().SetActive(medal);
        RangkingLbl->Object().SetActive(!medal);
        // Ranks 1 to 3 use entries 0 to 2, so rank 2 shows icon_dj02, while rank 4 shows its
        // number. A negative rank would pass both tests and make at throw, so ranks have to start
        // from 1.
        if (medal) MedalSpr->SetSpriteName(FriendControl::RangkingArray.at(data.Ranking - 1));
        RangkingLbl->SetNumber(data.Ranking);
    }
    VipSpr->SetActive(data.IsVip);
    DeleteGo->SetActive(!data.IsNpc);
    CanSteal->SetActive(data.CanSteal);
    NameLbl->SetText(data.Name);
    LevelLbl->SetText(std::to_string(data.Level) + "级");
    HeadIcon->SetSpriteName(UserManager::GetHeadIconById(data.Icon));
}

void FriendItemView::OnClick() {
    GameStateManager::Instance().FireAction(GameAction::SearchVisit, m_friendData.ID);
    if (m_friendMainWin) m_friendMainWin->Close();
}

void FriendItemView::DeleteOnClick() {
    // The question holds its own copy of the friend. The row may be bound to another entry while
    // the dialog is up, and the confirmed request must still name the one that was asked about.
    const FriendBaseData data = m_friendData;
    const Callback confirm = [data] { Friends().RequestDeleteFriend(data); };
    WindowManager::OpenWindow(WindowType::NotifyWin,
                              {"[7d5025]是否删除[-]", "[f29441]【" + data.Name + "】[-]", Callback([] {}), confirm});
}

// ---- Notice rows ----

void MessageItemView::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("ContextLbl", ContextLbl).Add("HeadSprite", HeadSprite).Add("VisitBtn", VisitBtn).Add("AddBtn", AddBtn);
    // Both handler names lead to the same method, so either one starts the visit and takes the
    // notice off the list.
    fields.Handler("OnClick", this, &MessageItemView::OnClick)
        .Handler("ReturnVisitOnClick", this, &MessageItemView::OnClick);
    fields.Handler("AddFriendClick", this, &MessageItemView::AddFriendClick);
}

std::string MessageItemView::TextOf(const Cmd::FriendMessage& message) {
    const TimeSpan elapsed = ServiceTime::CurTime() - Utils::Unix2DateTime(message.time.value_or(""));
    // Whole minutes, and never below 0 should the notice's time lie ahead of the current time. An
    // age of 2 hours, 5 minutes and 40 seconds is 7540 seconds, so 125 minutes, shown as 2 hours
    // and 5 minutes. Days are not split off: 26 hours stay 26.
    const std::int64_t minutes = std::max<std::int64_t>(elapsed.Ticks / TimeSpan::TicksPerSecond / 60, 0);
    const std::string when = "[7d5025]【" + message.name.value_or("") + "】在" + std::to_string(minutes / 60) + "小时" +
                             std::to_string(minutes % 60) + "分钟前";
    switch (message.type) {
        case Cmd::FriendMsgType::F_EGG: return when + "给你扔了1个[-][f29441]【鸡蛋】[-]";
        case Cmd::FriendMsgType::F_FLOWER: return when + "给你献上了[-][f29441]【鲜花】[-]";
        case Cmd::FriendMsgType::F_FARM:
        case Cmd::FriendMsgType::F_PASTURE: {
            const BarnItemsTable* produce = BarnManager::GetItemTable(message);
            // When no item is found for the notice, the brackets are left empty.
            return when + "悄悄拿走了1个[-][f29441]【" + (produce ? produce->Name : std::string()) + "】[-]";
        }
        default: return {};
    }
}

void MessageItemView::Init(const FriendMsgController::Notice& message, Ref<FriendMainWindow> win) {
    m_friendMessage = message;
    m_friendMainWin = win;
    HeadSprite->SetSpriteName(UserManager::GetHeadIconById(message->userHead));
    // Exactly one of the two buttons shows: visit for a friend, add for anyone else. This is
    // decided when the row is bound, so a change of friendship shows only after the row is bound
    // again.
    const bool isFriend = Friends().IsFriend(message->visitId);
    VisitBtn->SetActive(isFriend);
    AddBtn->SetActive(!isFriend);
    // A kind without a text of its own shows none, not the text of the row's last notice.
    ContextLbl->SetText(TextOf(*message));
}

void MessageItemView::OnClick() {
    // The local copy keeps the notice alive through the visit and its removal from the lists, even
    // if the row lets go of it meanwhile.
    const FriendMsgController::Notice message = m_friendMessage;
    if (!message) return;
    GameStateManager::Instance().FireAction(GameAction::FriendVisit, *message);
    Notices().RemoveOtherMsg(message);
    if (m_friendMainWin) m_friendMainWin->Close();
}

void MessageItemView::AddFriendClick() { Friends().RequetAddFollow(m_friendMessage); }

// ---- The friends window ----

void FriendMainWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("ItemCount", ItemCount).Add("PanelPos1", PanelPos1).Add("PanelClipSize1", PanelClipSize1);
    fields.Add("PanelPos2", PanelPos2).Add("PanelClipSize2", PanelClipSize2);
    fields.Add("FriendWrapContent", FriendWrapContent).Add("FansWrapContent", FansWrapContent);
    fields.Add("MessageWrapContent", MessageWrapContent).Add("FriendScrllView", FriendScrllView);
    fields.Add("FansScrllView", FansScrllView).Add("MesageScrollView", MesageScrollView);
    fields.Add("FriendInfoGo", FriendInfoGo).Add("FansInfoGo", FansInfoGo).Add("MessageInfoGo", MessageInfoGo);
    fields.Add("FriendBtnBG1", FriendBtnBG1).Add("FansBtnBG1", FansBtnBG1).Add("MessageBtnBG1", MessageBtnBG1);
    fields.Add("FriendBtnBG2", FriendBtnBG2).Add("FansBtnBG2", FansBtnBG2).Add("MessageBtnBG2", MessageBtnBG2);
    fields.Add("FoloowGo", FoloowGo).Add("ClearBtnGo", ClearBtnGo).Add("EmptyMessGo", EmptyMessGo);
    fields.Add("MessageCountLbl", MessageCountLbl).Add("MyEggNumLabel", MyEggNumLabel);
    fields.Add("MyFlowerNumLabel", MyFlowerNumLabel).Add("MyFansNumLabel", MyFansNumLabel);
    fields.Handler("FriendBtnOnClick", [this](const Args&) { ShowTab(FriendsTab); });
    fields.Handler("FansBtnOnClick", [this](const Args&) { ShowTab(FansTab); });
    fields.Handler("MessageBtnOnClick", [this](const Args&) { ShowTab(MessagesTab); });
    fields.Handler("FollowBtnOnClick", [](const Args&) { WindowManager::OpenWindow(WindowType::FollowWindow); });
    fields.Handler("AddBtnOnClick", [](const Args&) { WindowManager::OpenWindow(WindowType::FindFriendWindow); });
    fields.Handler("DelteAllMessageBtnOnClick", [this](const Args&) {
        // Copies the list as it stands when the question is put; ConfirmDelete removes these
        // notices and no later ones. The null second argument makes NotifyWin hide its name line.
        m_clearing = Notices().GetMsgList();
        WindowManager::OpenWindow(WindowType::NotifyWin, {"[7d5025]是否删除清空消息列表[-]", nullptr, Callback([] {}),
                                                          Callback{this, &FriendMainWindow::ConfirmDelete}});
    });
}

void FriendMainWindow::OnCreate() {
    WindowBase::OnCreate();
    FriendViewList = MakeRows<FriendItemView>(ItemViewId::FriendItemView, FriendWrapContent->Object(), ItemCount);
    FansViewList = MakeRows<FriendItemView>(ItemViewId::FriendItemView, FansWrapContent->Object(), ItemCount);
    MessageViewList = MakeRows<MessageItemView>(ItemViewId::MessageItemView, MessageWrapContent->Object(), ItemCount);
    // The three bind functions look the entry up by index at the moment a row is placed, so they
    // hold no copies that could go stale.
    m_friends.Init(FriendWrapContent, FriendScrllView, [this](Ref<SceneObject> row, int i) {
        row->Get<FriendItemView>()->Init(Friends().FriendInfo.at(i), this);
    });
    m_fans.Init(FansWrapContent, FansScrllView, [this](Ref<SceneObject> row, int i) {
        row->Get<FriendItemView>()->Init(Friends().FansInfo.at(i), this);
        // Binding the last loaded fan asks for the next page: with 20 loaded, that is index 19.
        // Each new binding of that row asks again, so RequestNextPageFans can be called several
        // times for the same end.
        if (i + 1 == static_cast<int>(Friends().FansInfo.size())) Friends().RequestNextPageFans();
    });
    m_messages.Init(MessageWrapContent, MesageScrollView, [this](Ref<SceneObject> row, int i) {
        row->Get<MessageItemView>()->Init(Notices().GetMsgList().at(i), this);
    });
}

void FriendMainWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    Friends().FriendMainWin = this;
    // The first argument, if there is one, picks the tab; otherwise the friends are shown.
    ShowTab(args.Count() > 0 ? args[0].As<int>() : FriendsTab);
    MyEggNumLabel->SetNumber(Friends().MyEggNum());
    MyFlowerNumLabel->SetNumber(Friends().MyFlowerNum());
    MyFansNumLabel->SetText("粉丝数量：" + std::to_string(Friends().MyFansNum()));
    // From the first frame, not with what the window showed when it was last open.
    ShowNoticeCount();
    // Both listeners live only while the window is open. OnClose has to name the same event and
    // method pairs to take them off again.
    Main::Instance->EventBus->AddListener(EventId::REQUEST_FANS_SUC, {this, &FriendMainWindow::UpdateFansItemView});
    Main::Instance->EventBus->AddListener(EventId::FRIEND_RECEIVE_MSG, {this, &FriendMainWindow::OnNoticesCame});
}

void FriendMainWindow::OnClose() {
    WindowBase::OnClose();
    Main::Instance->EventBus->RemoveListener(EventId::REQUEST_FANS_SUC, {this, &FriendMainWindow::UpdateFansItemView});
    Main::Instance->EventBus->RemoveListener(EventId::FRIEND_RECEIVE_MSG, {this, &FriendMainWindow::OnNoticesCame});
}

void FriendMainWindow::ShowTab(int tab) {
    // An unknown number is still stored in Tab, but the return below leaves the buttons and pages
    // as they were. For a known tab only its own list is built, each time from the top.
    Tab = tab;
    if (tab != FriendsTab && tab != FansTab && tab != MessagesTab) return;
    SetCurBtnStatus(tab);
    FriendInfoGo->SetActive(tab == FriendsTab);
    FansInfoGo->SetActive(tab == FansTab);
    MessageInfoGo->SetActive(tab == MessagesTab);
    if (tab == FriendsTab) InitFriendInfo();
    if (tab == FansTab) InitFansInfo();
    if (tab == MessagesTab) InitMessageInfo();
}

// In each pair the first background marks the chosen tab and the second the others, so one of the
// two is always on.
void FriendMainWindow::SetCurBtnStatus(int tab) {
    Tab = tab;
    FriendBtnBG1->SetActive(tab == FriendsTab);
    FriendBtnBG2->SetActive(tab != FriendsTab);
    FansBtnBG1->SetActive(tab == FansTab);
    FansBtnBG2->SetActive(tab != FansTab);
    MessageBtnBG1->SetActive(tab == MessagesTab);
    MessageBtnBG2->SetActive(tab != MessagesTab);
}

// The follow bar takes room from the list while new followers wait.
void FriendMainWindow::PlacePanel(Ref<ScrollView> scroll) {
    const bool follows = !Notices().GetFollowMsgs().empty();
    FoloowGo->SetActive(follows);
    Panel& panel = scroll->View();
    // The panel moves against its clip offset as it scrolls: both start afresh, or the clip is left where the last
    // placement scrolled it and the rows overlap what lies around the list.
    panel.ClipOffset = Vec2(0);
    // The first size and position leave room for the follow bar, and the second pair takes that
    // room back.
    panel.SetSize(follows ? PanelClipSize1 : PanelClipSize2);
    scroll->Object().SetLocalPosition(follows ? PanelPos1 : PanelPos2);
}

void FriendMainWindow::InitFriendInfo() {
    // The panel is placed before Build, so the rows are laid out and the scroll reset with the
    // panel already at its new size and position.
    PlacePanel(FriendScrllView);
    m_friends.Build(static_cast<int>(Friends().FriendInfo.size()));
}

void FriendMainWindow::InitFansInfo() {
    PlacePanel(FansScrllView);
    m_fans.Build(static_cast<int>(Friends().FansInfo.size()));
}

void FriendMainWindow::InitMessageInfo() {
    ShowMessagesNote();
    PlacePanel(MesageScrollView);
    m_messages.Build(static_cast<int>(Notices().GetMsgList().size()));
}

// The clear button and the empty note exclude each other, so this has to run whenever the message
// list may have become empty or gained its first notice.
void FriendMainWindow::ShowMessagesNote() {
    const bool any = !Notices().GetMsgList().empty();
    ClearBtnGo->SetActive(any);
    EmptyMessGo->SetActive(!any);
}

// Told before the batch is taken in: the rows follow on the next frame.
void FriendMainWindow::OnNoticesCame(const Value&) { m_noticesCame = true; }

void FriendMainWindow::UpdateFriendItemView() { m_friends.Rebind(static_cast<int>(Friends().FriendInfo.size())); }

// A further page makes the list longer, and Rebind keeps the player's place in it instead of going
// back to the top.
void FriendMainWindow::UpdateFansItemView(const Value&) { m_fans.Rebind(static_cast<int>(Friends().FansInfo.size())); }

void FriendMainWindow::ConfirmDelete() {
    // A notice that came while the question was up, behind it, has not been seen yet.
    Notices().RemoveOthers(std::exchange(m_clearing, {}));
    InitMessageInfo();
}

void FriendMainWindow::Tick() {
    // Read afresh each frame, so the number follows arrivals and removals alike without an event
    // for either.
    ShowNoticeCount();
    // Notices that come while the messages are shown join them where the list stands. Left as they were, the rows
    // went on with the entries and the count of before: a first notice never showed in the empty list, and later
    // ones only as rows were scrolled in, at the place of others.
    if (std::exchange(m_noticesCame, false) && Tab == MessagesTab) {
        ShowMessagesNote();
        m_messages.Rebind(static_cast<int>(Notices().GetMsgList().size()));
    }
}

void FriendMainWindow::ShowNoticeCount() {
    const std::size_t count = Notices().GetMsgList().size();
    // At zero the label's parent is hidden, and the old number can stay in the label because it is
    // set again before it next shows.
    MessageCountLbl->Object().Parent()->SetActive(count > 0);
    if (count > 0) MessageCountLbl->SetNumber(static_cast<std::int64_t>(count));
}

// ---- The follow window ----

void FollowItemView::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("IconSpr", IconSpr).Add("NameLbl", NameLbl).Add("LevelLbl", LevelLbl).Add("VipSpr", VipSpr);
    fields.Handler("AddBtnOnClick", this, &FollowItemView::AddBtnOnClick);
}

void FollowItemView::Init(const FriendMsgController::Notice& message) {
    m_friendMessage = message;
    NameLbl->SetText(message->name.value_or(""));
    // ReadExp counts unreadable experience as 0, so such a follower is shown with the level for no
    // experience.
    LevelLbl->SetText(LevelText(ReadExp(message->exp)));
    VipSpr->SetActive(message->vip);
    IconSpr->SetSpriteName(UserManager::GetHeadIconById(message->userHead));
}

void FollowItemView::AddBtnOnClick() { Friends().RequetAddFollow(m_friendMessage); }

void FollowWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("ItemCount", ItemCount)
        .Add("FollowWrapContent", FollowWrapContent)
        .Add("FollowScrllView", FollowScrllView);
    fields.Handler("AddAllFollowBtnOnClick", [](const Args&) { Friends().RequestAddAllFollow(); });
}

void FollowWindow::OnCreate() {
    WindowBase::OnCreate();
    FollowViewList = MakeRows<FollowItemView>(ItemViewId::FollowItemView, FollowWrapContent->Object(), ItemCount);
    m_rows.Init(FollowWrapContent, FollowScrllView,
                [](Ref<SceneObject> row, int i) { row->Get<FollowItemView>()->Init(Notices().GetFollowMsgs().at(i)); });
}

void FollowWindow::OnOpen(const Args& args) {
    Friends().FollowWin = this;
    // The rows start from the top on each opening. Later arrivals go through UpdateFollowItemView,
    // which keeps the place.
    m_rows.Build(static_cast<int>(Notices().GetFollowMsgs().size()));
    WindowBase::OnOpen(args);
    Main::Instance->EventBus->AddListener(EventId::FRIEND_RECEIVE_MSG, {this, &FollowWindow::OnNoticesCame});
}

void FollowWindow::OnClose() {
    WindowBase::OnClose();
    Main::Instance->EventBus->RemoveListener(EventId::FRIEND_RECEIVE_MSG, {this, &FollowWindow::OnNoticesCame});
    // Answered or not, they have been seen.
    Notices().ClearFollowMsg();
    Friends().FollowWin = nullptr;
}

void FollowWindow::UpdateFollowItemView() { m_rows.Rebind(static_cast<int>(Notices().GetFollowMsgs().size())); }

// Told before the batch is taken in: the rows follow on the next frame.
void FollowWindow::OnNoticesCame(const Value&) { m_noticesCame = true; }

// A follower who comes while the window is open is shown with the others. Left out of the rows, such a notice was
// never seen, and went with the others as the window closed.
void FollowWindow::Tick() {
    // Reading the flag also clears it, so one batch causes one rebind and not one in every frame.
    if (std::exchange(m_noticesCame, false)) UpdateFollowItemView();
}

// ---- The find-friend window ----

void FindFriendWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("MyIDLbl", MyIDLbl).Add("Input", Input).Add("FindGo", FindGo).Add("NotFindGo", NotFindGo);
    fields.Add("OtherPlayerGo", OtherPlayerGo).Add("OtherPlayerNameLbl", OtherPlayerNameLbl);
    fields.Add("OtherPlayerLevelLbl", OtherPlayerLevelLbl).Add("OtherPlayerIconSpr", OtherPlayerIconSpr);
    fields.Add("OtherPlayerVipSpr", OtherPlayerVipSpr).Add("AddAddBtn", AddAddBtn);
    fields.Handler("LookUpOnClick", this, &FindFriendWindow::LookUpOnClick);
    fields.Handler("AddFriendOnClick", this, &FindFriendWindow::AddFriendOnClick);
    fields.Handler("CopyIdOnClick", this, &FindFriendWindow::CopyIdOnClick);
}

void FindFriendWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    Friends().FindFriendWin = this;
    MyIDLbl->SetText(Main::Instance->UserManager->GetUserId());
    // Of the search form, the failure note and the found player, one shows at a time. Each opening
    // starts with the form, whatever the last search left behind.
    OtherPlayerGo->SetActive(false);
    NotFindGo->SetActive(false);
    FindGo->SetActive(true);
}

void FindFriendWindow::OnClose() {
    WindowBase::OnClose();
    Friends().FindFriendWin = nullptr;
}

void FindFriendWindow::LookUpOnClick() { Friends().RequestSearchFriend(Input->Text()); }

void FindFriendWindow::AddFriendOnClick() {
    // A friend-list reply may have dropped the result meanwhile.
    if (const auto& found = Friends().SerarchFriendData()) Friends().RequetAddFriend(*found);
}

void FindFriendWindow::CopyIdOnClick() {
    Main::Instance->SDKManager->CopyString(Main::Instance->UserManager->GetUserId());
}

// On success the player is read from FriendControl, so the result must be stored there before this
// is called. Any other status, or a success with no stored result, leaves the window as it is.
void FindFriendWindow::UpdateView(Cmd::Status status) {
    if (status == Cmd::Status::FAILURE) {
        NotFindGo->SetActive(true);
        OtherPlayerGo->SetActive(false);
        FindGo->SetActive(false);
        return;
    }
    if (status != Cmd::Status::SUCCESS) return;
    const auto& found = Friends().SerarchFriendData();
    if (!found) return;
    OtherPlayerNameLbl->SetText(found->name.value_or(""));
    OtherPlayerLevelLbl->SetText(LevelText(ReadExp(found->exp.value_or(""))));
    OtherPlayerIconSpr->SetSpriteName(UserManager::GetHeadIconById(found->userHead));
    OtherPlayerVipSpr->SetActive(found->vip);
    // The player's own id is text and the found one a number, so they are compared as text: 1024
    // becomes "1024". The add button is hidden for the player and for those who are friends
    // already.
    const bool self = std::to_string(found->id) == Main::Instance->UserManager->GetUserId();
    AddAddBtn->SetActive(!self && !Friends().IsFriend(found->id));
    OtherPlayerGo->SetActive(true);
    FindGo->SetActive(false);
    NotFindGo->SetActive(false);
}

// ---- The confirm dialog ----

void NotifyWin::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("DesLbl", DesLbl).Add("NameLbl", NameLbl);
    fields.Handler("OnAction", this, &NotifyWin::OnAction).Handler("OnCancel", this, &NotifyWin::OnCancel);
}

// The arguments go by position: the question, the name or a null in its place, the cancel callback
// and the confirm callback. The name line shows only when the second is a string, and both
// callbacks are replaced on each such opening, so none is left from an earlier question.
void NotifyWin::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    if (args.Count() == 0) return;
    DesLbl->SetText(args[0].As<std::string>());
    const bool second = args[1].Is<std::string>();
    NameLbl->Object().SetActive(second);
    if (second) NameLbl->SetText(args[1].As<std::string>());
    CancelCallBack = args[2].Or(Callback());
    ActionCallBack = args[3].Or(Callback());
}

void NotifyWin::OnAction() {
    // The callback is taken out of its field before it runs, so a second press finds it empty and
    // the action is not repeated. It runs while the dialog is still open, and Close follows even
    // if there was no callback.
    if (const Callback action = std::exchange(ActionCallBack, {})) action();
    Close();
}

// Every caller's cancel does nothing more than leave the question: it always closes.
void NotifyWin::OnCancel() {
    if (const Callback cancel = std::exchange(CancelCallBack, {})) cancel();
    Close();
}

}  // namespace tuvo

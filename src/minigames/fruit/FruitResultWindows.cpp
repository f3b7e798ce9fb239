/*
 * Shows how a throw-fruit run ended and leads the player on to the next challenge or game. The
 * score, the opponent and the new-game flag live in ThrowFruitManager, so the result window and
 * the friend picker read them there instead of taking them as arguments. The result window uploads
 * the score as it opens and ends the run as it closes; the picker sends that same score to
 * friends. Closing the results of earlier challenges leads to the received challenges if some are
 * waiting, otherwise to a free game. Both ways set or clear the opponent before the game is
 * started.
 */
#include "minigames/fruit/FruitResultWindows.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "data/resources/PrefabPathInfo.h"
#include "data/resources/ResourceMgr.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/WrapContent.h"
#include "engine/widgets/touch/TouchListener.h"
#include "minigames/fruit/ThrowFruitManager.h"
#include "net/GameNetwork.h"
#include "net/services/pastimes/SmallGameService.h"
#include "net/services/social/FriendSysService.h"
#include "pet/Avatar.h"
#include "pet/OwnPet.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/UmengEvents.h"
#include "platform/share/ShareManager.h"
#include "social/FriendControl.h"
#include "ui/WindowManager.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

REGISTER_BEHAVIOUR(DonePlayerInfo);
REGISTER_BEHAVIOUR(GameDoneWindow);
REGISTER_BEHAVIOUR(ChallengeItemView);
REGISTER_BEHAVIOUR(ToChanllengeWindow);
REGISTER_BEHAVIOUR(FromChallengeWindow);
REGISTER_BEHAVIOUR(ChallengeResultWindow);

namespace {

ThrowFruitManager& Run() { return ThrowFruitManager::Instance(); }
SmallGameService& Scores() { return *Main::Instance->GameNetwork->SmallGameService; }
// The reply to a friend-list request that opens the friend picker.
constexpr int OpensPicker = 4;

// What the pet's model shows in each wardrobe category.
std::vector<std::shared_ptr<WardrobeItem>> LookOf(const Ref<SceneObject>& model) {
    std::vector<std::shared_ptr<WardrobeItem>> look;
    const Ref<TuvoSlotController> slots = model ? model->Get<TuvoSlotController>() : nullptr;
    // A null model and a model without a slot controller both give an empty look, so two such
    // looks compare equal and only the model itself tells them apart.
    if (!slots) return look;
    // Looks are gathered in the order of AllCategories, so two of them can be compared element by
    // element. The pointers are compared, not what the items hold: another item in one category is
    // enough to make the looks differ.
    for (WardrobeItemCategory* category : WardrobeItemCategory::AllCategories)
        look.push_back(slots->ShownItem(category));
    return look;
}

}  // namespace

void DonePlayerInfo::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("HeadSprite", HeadSprite).Add("NameLabel", NameLabel).Add("ScoreLabel", ScoreLabel);
    fields.Add("Win", Win).Add("Lose", Lose);
}

void DonePlayerInfo::Init(const std::string& head, const std::string& name, int score, bool win) {
    HeadSprite->SetSpriteName(head);
    NameLabel->SetText(name);
    ScoreLabel->SetText("得分：" + std::to_string(score));
    // The two marks are set as opposites on each call, so a line filled again for another result
    // drops its old mark.
    Win->SetActive(win);
    Lose->SetActive(!win);
}

void GameDoneWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("ScoreLabel", ScoreLabel).Add("WinNumLabel", WinNumLabel);
    fields.Add("BottomBg", BottomBg)
        .Add("Info", Info)
        .Add("EffectTitle", EffectTitle)
        .Add("ShareBtnObj", ShareBtnObj)
        .Add("ChallengeBtnObj", ChallengeBtnObj)
        .Add("PetPlace", PetPlace);
    fields.Add("MyInfo", MyInfo).Add("FriendInfo", FriendInfo);
    fields.Handler("ShareBtnClick", this, &GameDoneWindow::ShareBtnClick);
    fields.Handler("ChallengeBtnClick", this, &GameDoneWindow::ChallengeBtnClick);
}

// The score must be final on entry, because it is uploaded here. Nothing in this method resets the
// run: the share button and the friend picker still read the score from it afterwards.
void GameDoneWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    const Ref<SceneObject> model = Pet().Model();
    // The copy is kept from one result to the next, but not once the pet looks otherwise: another partner or another
    // outfit showed the pet as it was when the first result was shown.
    if (tuvo && (copiedModel != model || copiedLook != LookOf(model))) {
        tuvo->Destroy();
        tuvo = nullptr;
    }
    // If no copy can be made, copiedModel and copiedLook stay as they were, the greeting is not
    // used up, and the next opening tries again.
    if (!tuvo) {
        tuvo = Avatar::CreateFromObject(model, "UI");
        if (tuvo) {
            copiedModel = model;
            copiedLook = LookOf(model);
            tuvo->SetParent(PetPlace, Keep::LocalPose);
            tuvo->ResetLocalPose();
            const bool big = Main::Instance->UserManager->GetUserRole() == UserManager::Role::Big;
            tuvo->Get<Avatar>()->SetMovrixControl(big ? "MovrixControl/SmallGameOneControl"
                                                      : "MovrixControl/SmallGameTwoControl");
            if (!std::exchange(greeted, true)) AudioManager::PlaySound(big ? AudioEnum(3000) : AudioEnum(3037));
        }
    }
    // The copy under PetPlace stands in for the pet while the result is up. Leave, called from
    // OnClose, shows the pet again unless it is force-hidden.
    Pet().Hide();
    const int score = Run().Score;
    ScoreLabel->SetText("分数: " + std::to_string(score));
    if (Run().IsChallenge()) {
        // IsChallenge is true exactly when this notice is not null, so it may be dereferenced only
        // in this branch.
        const Cmd::FriendMessage& challenge = *Run().FriendInfo();
        const int theirs = Run().FriendScore();
        Info->SetActive(true);
        BottomBg->Get<engine::Widget>()->SetHeight(250);
        UserManager& user = *Main::Instance->UserManager;
        // The player has to beat the friend outright. At 120 against 120 the friend's line gets
        // the win mark; at 121 against 120 the player's does.
        MyInfo->Init(user.GetUserHeadIcon(), user.GetName(), score, theirs < score);
        FriendInfo->Init(UserManager::GetHeadIconById(challenge.userHead), challenge.name.value_or(""), theirs,
                         theirs >= score);
        Scores().UploadResult(Cmd::MiniGameType::G_FRUIT, score, challenge.visitId, theirs, false, false);
    } else {
        Info->SetActive(false);
        BottomBg->Get<engine::Widget>()->SetHeight(130);
        Scores().UploadResult(Cmd::MiniGameType::G_FRUIT, score, false, false);
    }
    // With an empty friend list the label is hidden, rather than announcing a win over 0 friends.
    const bool hasFriends = !FriendControl::Instance().FriendInfo.empty();
    WinNumLabel->Object().SetActive(hasFriends);
    if (hasFriends) WinNumLabel->SetText(Format("击败了{}个好友", WinFriendNum(score)));
    // Only the exact text "true" turns sharing on. Without the share button the challenge button
    // moves from x 165 to the middle at 0.
    const bool share = Main::Instance->SDKManager->GetMetaValue("VORNAPIX_SHARE_TOGGLE") == "true";
    ShareBtnObj->SetActive(share);
    ShareBtnObj->SetLocalPosition({-165, -71, 0});
    ChallengeBtnObj->SetLocalPosition({share ? 165.f : 0.f, -71, 0});
}

int GameDoneWindow::WinFriendNum(int score) {
    const auto& friends = FriendControl::Instance().FriendInfo;
    // An equal score counts as beaten: with friends at 80, 100 and 120, a score of 100 gives 2.
    return static_cast<int>(
        std::ranges::count_if(friends, [score](const FriendBaseData& f) { return f.FruitScore() <= score; }));
}

void GameDoneWindow::OnActive() {
    WindowBase::OnActive();
    EffectTitle->SetActive(true);
}

void GameDoneWindow::OnDeactive() {
    EffectTitle->SetActive(false);
    WindowBase::OnDeactive();
}

void GameDoneWindow::OnClose() {
    WindowBase::OnClose();
    // Ends the run for the rest of the game and clears the new-game flag, but leaves the score and
    // the opponent in place.
    Run().Leave();
}

void GameDoneWindow::ShareBtnClick() {
    AudioManager::PlayClick();
    Main::Instance->ShareManager->MiniGameShare(Run().Score);
}

void GameDoneWindow::ChallengeBtnClick() {
    AudioManager::PlayClick();
    if (!FriendControl::Instance().FriendInfo.empty()) {
        WindowManager::OpenWindow(WindowType::ToChallengeWindow);
        return;
    }
    Main::Instance->GameNetwork->FriendSysService->RequestFriendInfo(OpensPicker, true, true);
}

void ChallengeItemView::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("HeadSprite", HeadSprite).Add("NameLabel", NameLabel).Add("ScoreLabel", ScoreLabel);
    fields.Add("ChallengedObj", ChallengedObj).Add("ChallengeBtnObj", ChallengeBtnObj);
    fields.Handler("ChangeBtnClick", this, &ChallengeItemView::ChangeBtnClick);
}

void ChallengeItemView::Init(const FriendBaseData& data, Ref<ToChanllengeWindow> friendtWin, bool noChallenge) {
    // Refills during scrolling go through OnUpdateItem, which leaves the picker untouched, so Init
    // has to run once before a press on this row can be reported to it.
    m_Win = friendtWin;
    OnUpdateItem(data, noChallenge);
}

void ChallengeItemView::OnUpdateItem(const FriendBaseData& data, bool noChallenge) {
    m_friendData = data;
    ShowItemView(noChallenge);
}

void ChallengeItemView::ShowItemView(bool noChallenge) {
    // The row may have last shown a friend whose button was pressed; left true, the flag would
    // swallow the press for this one. Whether this friend was already challenged comes from the
    // picker through noChallenge.
    isChallenge = false;
    ChallengedObj->SetActive(!noChallenge);
    ChallengeBtnObj->SetActive(noChallenge);
    HeadSprite->SetSpriteName(UserManager::GetHeadIconById(m_friendData.Icon));
    NameLabel->SetText(m_friendData.Name);
    ScoreLabel->SetText("最高分：" + std::to_string(m_friendData.FruitScore()));
}

void ChallengeItemView::ChangeChallengeState() {
    ChallengedObj->SetActive(true);
    ChallengeBtnObj->SetActive(false);
}

void ChallengeItemView::ChangeBtnClick() {
    if (isChallenge) return;
    AudioManager::PlayClick();
    // Set before the challenge is sent, so a further press on the same row stops at the check
    // above and sends nothing.
    isChallenge = true;
    ChangeChallengeState();
    // The picker's list outlasts the row's contents. Without this removal the friend would look
    // unchallenged when scrolled back into view, and OneTimeChallenge would challenge them a
    // second time.
    if (m_Win) m_Win->RemoveChangeId(m_friendData.ID);
    Scores().GameChallenge(Cmd::MiniGameType::G_FRUIT, Run().Score, {m_friendData.ID});
}

void ToChanllengeWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("WrapContent", WrapContent).Add("ScrollView", ScrollView).Add("Empty", Empty);
    fields.Handler("OneTimeChallenge", this, &ToChanllengeWindow::OneTimeChallenge);
}

void ToChanllengeWindow::OnCreate() {
    WindowBase::OnCreate();
    // The rows are made once and reused, whatever the number of friends: with 40 friends these 7
    // are refilled through ItemPlaced as the list scrolls.
    for (int i = 0; i < ItemCount; ++i) {
        const Ref<SceneObject> row =
            ResourceMgr::LoadAsset(ItemViewId::ChallengeItemView)->Clone(WrapContent->Object());
        ViewList.push_back(row->Get<ChallengeItemView>());
    }
    WrapContent->ItemPlaced.Add({this, [this](Ref<SceneObject> go, int item) { OnUpdateItemView(go, item); }});
}

void ToChanllengeWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // One list serves a whole game, so reopening the picker keeps its rows and its record of who
    // was challenged. GameDone below clears the new-game flag and Init sets it again, which makes
    // the first opening after the next game build afresh. m_built covers the very first opening,
    // when the flag may already be cleared.
    if (m_built && !Run().IsNewGame()) return;
    m_built = true;
    Run().GameDone();
    // The shared list keeps this order until its next refresh.
    auto& friends = FriendControl::Instance().FriendInfo;
    std::ranges::stable_sort(friends, std::greater{}, &FriendBaseData::FruitScore);
    // Taken as a copy, so that a row's number goes on meaning the same friend when the shared list
    // is refreshed.
    m_friendList = friends;
    oneChallengeList.clear();
    // The list holds the ids still to be challenged, so it begins with everyone in it.
    for (const FriendBaseData& friendData : m_friendList) oneChallengeList.push_back(friendData.ID);
    InitFriendInfo();
}

void ToChanllengeWindow::InitFriendInfo() {
    Empty->SetActive(m_friendList.empty());
    // Rows run downwards from 0, so row 2 sits at -2 * ItemSize. With 3 friends, rows 0 to 2 are
    // filled and 3 to 6 hidden; with 40, all 7 are filled with the highest scores.
    for (std::size_t i = 0; i < ViewList.size(); ++i) {
        SceneObject& row = ViewList[i]->Object();
        row.Name = std::to_string(i);
        row.SetActive(i < m_friendList.size());
        if (i >= m_friendList.size()) continue;
        ViewList[i]->Init(m_friendList[i], this, NotChallenged(m_friendList[i].ID));
        row.SetLocalPosition({0, -static_cast<float>(i) * WrapContent->ItemSize, 0});
    }
    ChangeWrapContent();
    ScrollView->ResetPosition();
}

void ToChanllengeWindow::ChangeWrapContent() {
    // With fewer friends than rows nothing wraps: the surplus rows stay hidden.
    WrapContent->ItemCount = static_cast<int>(m_friendList.size());
    if (!m_friendList.empty()) WrapContent->ResetItems();
}

void ToChanllengeWindow::OnUpdateItemView(Ref<SceneObject> go, int realIndex) {
    // The sign is dropped: -8 and 8 both mean the ninth friend. A number past the end of the list
    // leaves the row as it was.
    const auto number = static_cast<std::size_t>(std::abs(realIndex));
    if (number >= m_friendList.size()) return;
    go->SetActive(true);
    go->Name = std::to_string(number);
    go->Get<ChallengeItemView>()->OnUpdateItem(m_friendList[number], NotChallenged(m_friendList[number].ID));
}

bool ToChanllengeWindow::NotChallenged(int id) const {
    // Being in the list means still open to a challenge, so challenging a friend only has to take
    // the id out.
    return std::ranges::find(oneChallengeList, id) != oneChallengeList.end();
}

void ToChanllengeWindow::RemoveChangeId(int id) { std::erase(oneChallengeList, id); }

void ToChanllengeWindow::OneTimeChallenge() {
    AudioManager::PlayClick();
    // Friends challenged from their own row have already left the list, so this reaches the others
    // only. It must be sent before the list is cleared.
    Scores().GameChallenge(Cmd::MiniGameType::G_FRUIT, Run().Score, oneChallengeList);
    oneChallengeList.clear();
    // Clearing the list affects rows only when they are next filled; those already filled are
    // switched here.
    for (const Ref<ChallengeItemView>& row : ViewList) row->ChangeChallengeState();
    Close();
}

namespace {

FriendMsgController& Notices() { return *Main::Instance->FriendMsgController; }

void StartFreeOrChallenge(const FriendMsgController::Notice& challenge, int score) {
    // A null challenge is passed on too: it clears the opponent of an earlier run, who would
    // otherwise turn a free game into a challenge.
    Run().SetChallenge(challenge, score);
    if (MainWindow::Instance) MainWindow::Instance->StartSmallGame();
}

// The asset needs children named HeadSprite and NameLabel that carry a sprite and a label. A
// message without a name gives an empty label.
Ref<SceneObject> AddRow(int resource, const Ref<SceneObject>& grid, const Cmd::FriendMessage& msg) {
    const Ref<SceneObject> row = ResourceMgr::LoadAsset(resource)->Clone(grid);
    row->SetActive(true);
    row->Find("HeadSprite")->Get<engine::Sprite>()->SetSpriteName(UserManager::GetHeadIconById(msg.userHead));
    row->Find("NameLabel")->Get<Label>()->SetText(msg.name.value_or(""));
    return row;
}

}  // namespace

void FromChallengeWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("Grid", Grid);
    fields.Handler("StartBtnClick", this, &FromChallengeWindow::StartBtnClick);
}

void FromChallengeWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // The rows are built anew at each opening; kept ones would list the same challenges twice.
    for (const Ref<SceneObject>& view : views) view->Destroy();
    views.clear();
    for (const FriendMsgController::Notice& msg : Notices().GetChallengeMsgs()) {
        const Ref<SceneObject> row = AddRow(ItemViewId::FromChallengeItemView, Grid, *msg);
        const int score = ThrowFruitManager::ChallengeScore(msg->jsonExtend);
        row->Find("ScoreLabel")->Get<Label>()->SetText("分数：" + std::to_string(score));
        // The handler holds its own copies of the notice and the score, since msg is only a
        // reference within this loop and the press comes after it has ended.
        row->Find("ChallengeBtn")
            ->GetOrAdd<TouchListener>()
            ->Clicked.Add({this, [this, msg, score](Ref<SceneObject>) {
                               AudioManager::PlayClick();
                               Analytics::Report(UmengEvents::ev_mini_game_fruit_challenge_1100);
                               StartGame(msg, score);
                           }});
        views.push_back(row);
    }
    if (const Ref<engine::Grid> grid = Grid->Get<engine::Grid>()) grid->Reposition();
}

void FromChallengeWindow::StartBtnClick() {
    AudioManager::PlayClick();
    StartGame(nullptr, 0);
}

// Answered challenges and free games both pass through here, with null and 0 for a free game. An
// answered challenge also leaves the notices on this path, by way of SetChallenge.
void FromChallengeWindow::StartGame(const FriendMsgController::Notice& challenge, int score) {
    Close();
    StartFreeOrChallenge(challenge, score);
}

void ChallengeResultWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("Grid", Grid);
}

void ChallengeResultWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    for (const Ref<SceneObject>& view : views) view->Destroy();
    views.clear();
    m_shown = Notices().GetResultMsgs();
    for (const FriendMsgController::Notice& msg : m_shown) {
        const Ref<SceneObject> row = AddRow(ItemViewId::ChallengeResultItemView, Grid, *msg);
        // The first score belongs to the player looking at this window, the second to the friend:
        // 150 and 120 read as "150:120" and a success.
        const auto [mine, theirs] = ThrowFruitManager::ResultScores(msg->jsonExtend);
        // A tie is the challenger's, as the friend's own result window showed it when the friend played.
        const bool won = mine >= theirs;
        row->Find("ScoreLabel")
            ->Get<Label>()
            ->SetText(Format("{}:{}，{}", mine, theirs, won ? "挑战成功！" : "挑战失败！"));
        row->Find("WinObj")->SetActive(won);
        row->Find("LoseObj")->SetActive(!won);
        views.push_back(row);
    }
    if (const Ref<engine::Grid> grid = Grid->Get<engine::Grid>()) grid->Reposition();
}

void ChallengeResultWindow::OnClose() {
    for (const Ref<SceneObject>& view : views) view->Destroy();
    views.clear();
    WindowBase::OnClose();
    // A result that the notices brought in while the window was open stays for the next press of the fruit button.
    Notices().RemoveResults(std::exchange(m_shown, {}));
    // Asked after the seen results are gone: waiting challenges come before a free game, and the
    // player then picks one, or a free game, in that window.
    if (Notices().HasFruitChallengeMsg()) {
        WindowManager::OpenWindow(WindowType::FromChallengeWindow);
        return;
    }
    StartFreeOrChallenge(nullptr, 0);
}

}  // namespace tuvo

#include "minigames/fruit/FruitResultWindows.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/touch/TouchListener.h"
#include "minigames/fruit/ThrowFruitManager.h"
#include "net/GameNetwork.h"
#include "net/services/pastimes/SmallGameService.h"
#include "net/services/social/FriendSysService.h"
#include "pet/Avatar.h"
#include "pet/OwnPet.h"
#include "platform/SDKManager.h"
#include "platform/share/ShareManager.h"
#include "social/FriendControl.h"
#include "ui/WindowManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(DonePlayerInfo);
REGISTER_BEHAVIOUR(GameDoneWindow);
REGISTER_BEHAVIOUR(ToChanllengeWindow);

namespace {

ThrowFruitManager& Run() { return ThrowFruitManager::Instance(); }
SmallGameService& Scores() { return *Main::Instance->GameNetwork->SmallGameService; }
// The reply to a friend-list request that opens the friend picker.
constexpr int OpensPicker = 4;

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

void GameDoneWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    if (!tuvo) {
        tuvo = Avatar::CreateFromObject(Pet().Model(), "UI");
        if (tuvo) {
            tuvo->SetParent(PetPlace, Keep::LocalPose);
            tuvo->ResetLocalPose();
            const bool big = Main::Instance->UserManager->GetUserRole() == UserManager::Role::Big;
            tuvo->Get<Avatar>()->SetMovrixControl(big ? "MovrixControl/SmallGameOneControl"
                                                      : "MovrixControl/SmallGameTwoControl");
            AudioManager::PlaySound(big ? AudioEnum(3000) : AudioEnum(3037));
        }
    }
    Pet().Hide();
    const int score = Run().Score;
    ScoreLabel->SetText("分数: " + std::to_string(score));
    if (Run().IsChallenge()) {
        const Cmd::FriendMessage& challenge = *Run().FriendInfo();
        const int theirs = Run().FriendScore();
        Info->SetActive(true);
        UserManager& user = *Main::Instance->UserManager;
        MyInfo->Init(user.GetUserHeadIcon(), user.GetRoleName(), score, theirs < score);
        FriendInfo->Init(UserManager::GetHeadIconById(challenge.userHead), challenge.name.value_or(""), theirs,
                         theirs >= score);
        Scores().UploadResult(Cmd::MiniGameType::G_FRUIT, score, challenge.visitId, theirs, false, false);
    } else {
        Info->SetActive(false);
        Scores().UploadResult(Cmd::MiniGameType::G_FRUIT, score, false, false);
    }
    const bool hasFriends = !FriendControl::Instance().FriendInfo.empty();
    WinNumLabel->Object().SetActive(hasFriends);
    if (hasFriends) WinNumLabel->SetText(Format("击败了{}个好友", WinFriendNum(score)));
    const bool share = Main::Instance->SDKManager->GetMetaValue("VORNAPIX_SHARE_TOGGLE") == "true";
    ShareBtnObj->SetActive(share);
    ShareBtnObj->SetLocalPosition({-165, -71, 0});
    ChallengeBtnObj->SetLocalPosition({share ? 165.f : 0.f, -71, 0});
}

int GameDoneWindow::WinFriendNum(int /*score*/) {
    // TODO(minigames): compare with each friend's best fruit score once the friend list keeps it; meanwhile every
    // friend counts as one who has not played.
    return static_cast<int>(FriendControl::Instance().FriendInfo.size());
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
    if (!Pet().IsForceHidden()) {
        Pet().Show();
        Pet().Reset();
    }
    GameStateManager::Instance().FireAction(GameAction::EndFruitGame);
    Run().GameDone();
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

void ToChanllengeWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("Grid", Grid).Add("RowTemplate", RowTemplate);
    fields.Handler("OneTimeChallenge", this, &ToChanllengeWindow::OneTimeChallenge);
}

void ToChanllengeWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    if (m_built && !Run().IsNewGame()) return;
    m_built = true;
    Run().GameDone();
    Grid->DestroyChildren();
    oneChallengeList.clear();
    // TODO(minigames): rank the friends by their best fruit score once the friend list keeps it.
    for (const FriendBaseData& friendData : FriendControl::Instance().FriendInfo) {
        oneChallengeList.push_back(friendData.ID);
        const Ref<SceneObject> row = RowTemplate->Clone(Grid);
        row->SetActive(true);
        row->Find("Name")->Get<Label>()->SetText(friendData.Name);
        row->Find("Head")->Get<engine::Sprite>()->SetSpriteName(UserManager::GetHeadIconById(friendData.Icon));
        row->Find("Score")->Get<Label>()->SetText("最高分：0");
        const Ref<SceneObject> button = row->Find("ChallengeBtn");
        const Ref<SceneObject> mark = row->Find("ChallengedObj");
        const int id = friendData.ID;
        button->GetOrAdd<TouchListener>()->Clicked.Add({this, [this, id, button, mark](Ref<SceneObject>) {
                                                            AudioManager::PlayClick();
                                                            button->SetActive(false);
                                                            mark->SetActive(true);
                                                            std::erase(oneChallengeList, id);
                                                            Challenge({id});
                                                        }});
    }
    if (const Ref<engine::Grid> grid = Grid->Get<engine::Grid>()) grid->Reposition();
}

void ToChanllengeWindow::Challenge(const std::vector<int>& ids) {
    Scores().GameChallenge(Cmd::MiniGameType::G_FRUIT, Run().Score, ids);
}

void ToChanllengeWindow::OneTimeChallenge() {
    AudioManager::PlayClick();
    Challenge(oneChallengeList);
    oneChallengeList.clear();
    Close();
}

}  // namespace tuvo

/*
 * Puts a greeting pet in a menu window and starts the bubble game from it. Opening the window
 * makes the pet through the manager and keeps it in tuvoObj, while the handlers bound in Describe
 * answer the buttons. ChuiPaopao closes all windows and clones the game panel under the scene's
 * games object.
 */
#include "album/abc/AbcStudyWindow.h"

#include "album/abc/AbcAssetManager.h"
#include "core/GameStateManager.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "framework/GameLog.h"
#include "pet/Avatar.h"
#include "ui/WindowManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(AbcStudyGameManager);
REGISTER_BEHAVIOUR(AbcStudyWindow);

Ref<SceneObject> AbcStudyManager::GetTuvo(Ref<SceneObject> parent) {
    const Ref<SceneObject> tuvo =
        Avatar::Create(static_cast<int>(UserManager::Role::Big), static_cast<int>(UserManager::Role::Two), false, "UI");
    if (!tuvo) return nullptr;
    // The parent goes in first because the position, turn and scale below are local, measured from
    // it.
    tuvo->SetParent(parent, Keep::LocalPose);
    tuvo->Get<Avatar>()->SetMovrixControl(Controller);
    tuvo->SetLocalPosition({-120, -550, -500});
    tuvo->SetLocalEuler({5, 180, 0});
    tuvo->SetLocalScale(320);
    return tuvo;
}

void AbcStudyWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Handler("CloseBtnClick", this, &AbcStudyWindow::CloseBtnClick)
        .Handler("ChuiPaopao", this, &AbcStudyWindow::ChuiPaopao)
        .Handler("MiFeng", this, &AbcStudyWindow::MiFeng)
        .Handler("PingGuo", this, &AbcStudyWindow::PingGuo)
        .Handler("LiBao", this, &AbcStudyWindow::LiBao)
        .Handler("PingTu", this, &AbcStudyWindow::PingTu)
        .Handler("Xie", this, &AbcStudyWindow::Xie)
        .Handler("PingXie", this, &AbcStudyWindow::PingXie);
}

void AbcStudyWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // A pet made by an earlier opening is used again and only greets anew; if making it failed,
    // the field is still null and the next opening tries once more.
    if (!tuvoObj) tuvoObj = AbcStudyManager::Instance().GetTuvo(Object());
    if (!tuvoObj) return;
    if (const Ref<Animator> animator = tuvoObj->GetInChildren<Animator>()) animator->Play("Hi");
}

void AbcStudyWindow::CloseBtnClick() {
    AudioManager::PlayClick();
    GameStateManager::Instance().FireAction(GameAction::BackButton);
}

void AbcStudyWindow::ChuiPaopao() {
    AudioManager::PlayClick();
    const Ref<SceneObject> panel = AbcAssetManager::Instance().GetUIPanel();
    const Ref<AbcStudyGameManager> games = AbcStudyGameManager::Get();
    // Without the panel there would be nothing left on the screen, nor a way out of it.
    if (!panel || !games) {
        GameLog::Error("the alphabet corner has no bubble game");
        return;
    }
    // Both the panel and its parent are checked before this point and held in locals, so the clone
    // needs no member of this window after the close.
    WindowManager::CloseAllWindow();
    panel->Clone(games->Object());
}

}  // namespace tuvo

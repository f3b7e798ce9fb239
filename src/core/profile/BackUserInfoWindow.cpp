/*
 * Fills the window from the backup profile that `UserService` holds, then turns either button into
 * one game action. Both handlers meet in `Choose`, which fires the action, reports it and, once it
 * is accepted, drops the offer and closes the window.
 */
#include "core/profile/BackUserInfoWindow.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "framework/util/StringUtils.h"
#include "net/GameNetwork.h"
#include "net/services/UserService.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"

namespace tuvo {

REGISTER_BEHAVIOUR(BackUserInfoWindow);

void BackUserInfoWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("NameLabel", NameLabel).Add("LevelLabel", LevelLabel).Add("HeadSprite", HeadSprite);
    fields.Add("CoinLabel", CoinLabel).Add("DiamondLabel", DiamondLabel);
    fields.Handler("BackBtnClick", this, &BackUserInfoWindow::BackBtnClick);
    fields.Handler("CancelBtnClick", this, &BackUserInfoWindow::CancelBtnClick);
}

void BackUserInfoWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    const Cmd::UserInfo& backup = Main::Instance->GameNetwork->UserService->SeriveUserInfo;
    const double xp = StringUtils::ToDouble(backup.exp.value_or(""));
    NameLabel->SetText(backup.name.value_or(""));
    // The level is worked out from the backup's experience, not taken from the player's current
    // level.
    LevelLabel->SetText(Format("级别{}", Main::Instance->MainGameLogic->GetLevelForXp(xp)));
    CoinLabel->SetNumber(backup.coin);
    DiamondLabel->SetNumber(backup.diamond);
    HeadSprite->SetSpriteName(UserManager::GetHeadIconById(backup.userHead));
}

void BackUserInfoWindow::BackBtnClick() { Choose(GameAction::Close, UmengEvents::ev_old_data); }

void BackUserInfoWindow::CancelBtnClick() { Choose(GameAction::BackButton, UmengEvents::ev_new_user); }

// A choice that the state machine refuses leaves the window open, to be made again.
void BackUserInfoWindow::Choose(GameAction action, const std::string& analyticsEvent) {
    const bool accepted = GameStateManager::Instance().FireAction(action);
    // Reported before the check, so a refused press is counted too, and again when repeated.
    Analytics::Report(analyticsEvent);
    if (!accepted) return;
    Main::Instance->GameNetwork->UserService->ForgetBackupOffer();
    // The accepted action may already have closed the window; the check keeps it from being closed
    // twice.
    if (!Closed) Close();
}

}  // namespace tuvo

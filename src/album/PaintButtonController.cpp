#include "album/PaintButtonController.h"

#include "album/PaintDownloadManager.h"
#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "platform/Analytics.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PaintButtonController);

void PaintButtonController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Handler("PaintBtnClick", this, &PaintButtonController::PaintBtnClick);
}

void PaintButtonController::OnCreate() {
    PaintDownloadManager::Instance().CurrentState = PaintDownloadManager::State::Downloaded;
}

void PaintButtonController::PaintBtnClick() {
    AudioManager::PlayClick();
    Analytics::Report("1144");
    GameStateManager::Instance().FireAction(GameAction::RoleSelectToPaint);
}

}  // namespace tuvo

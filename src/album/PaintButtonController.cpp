#include "album/PaintButtonController.h"

#include "album/PaintDownloadManager.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "framework/EventBus.h"
#include "platform/Analytics.h"

namespace tuvo {
namespace {

using State = PaintDownloadManager::State;

PaintDownloadManager& Downloader() { return PaintDownloadManager::Instance(); }

}  // namespace

REGISTER_BEHAVIOUR(PaintButtonController);

void PaintButtonController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    m_view.Describe(fields);
    fields.Handler("PaintBtnClick", this, &PaintButtonController::PaintBtnClick);
    fields.Handler("OnCloseWindow", this, &PaintButtonController::ForgetTip);
}

void PaintButtonController::OnCreate() {
    Main::Instance->EventBus->AddListener(EventId::Start_Download, {this, &PaintButtonController::StartDownloadEvent});
    Main::Instance->EventBus->AddListener(EventId::Can_Update_Resource, {this, &PaintButtonController::CanUpdateEvent});
    Downloader().CurrentState = State::Downloaded;
}

void PaintButtonController::OnBegin() { m_view.Redraw(); }

void PaintButtonController::OnRelease() {
    if (!Main::Instance) return;
    Main::Instance->EventBus->RemoveListener(EventId::Start_Download,
                                             {this, &PaintButtonController::StartDownloadEvent});
    Main::Instance->EventBus->RemoveListener(EventId::Can_Update_Resource,
                                             {this, &PaintButtonController::CanUpdateEvent});
}

void PaintButtonController::PaintBtnClick() {
    AudioManager::PlayClick();
    Analytics::Report("1144");
    PaintDownloadManager& downloader = Downloader();
    switch (downloader.CurrentState) {
        case State::None:
            downloader.StartDownload();
            StartDownloadEvent(true);
            return;
        case State::Downloading:
        case State::Updating:
            downloader.StopAllTask();
            m_view.Redraw();
            return;
        case State::Checked:
            if (downloader.NeedUpdate()) {
                downloader.StartDownloadResource();
                StartDownloadEvent(true);
                return;
            }
            break;
        default: break;
    }
    GameStateManager::Instance().FireAction(GameAction::RoleSelectToPaint);
}

void PaintButtonController::StartDownloadEvent(const Value& started) { m_view.TransferChanged(started.As<bool>()); }

void PaintButtonController::CanUpdateEvent(const Value& /*data*/) { m_view.Redraw(); }

void PaintButtonController::ForgetTip() { m_view.ForgetTip(Object()); }

void PaintButtonController::Tick() { m_view.Tick(Object()); }

}  // namespace tuvo

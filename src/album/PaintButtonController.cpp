#include "album/PaintButtonController.h"

#include "album/PaintDownloadManager.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "platform/Analytics.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"
#include "ui/hud/MainRoomWindow.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {
namespace {

using State = PaintDownloadManager::State;

PaintDownloadManager& Downloader() { return PaintDownloadManager::Instance(); }

bool IsTransferring() { return Downloader().IsTransferring(); }

void EnterBook() { GameStateManager::Instance().FireAction(GameAction::RoleSelectToPaint); }

}  // namespace

REGISTER_BEHAVIOUR(PaintButtonController);

void PaintButtonController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("DownloadContainer", DownloadContainer)
        .Add("DownloadSprite", DownloadSprite)
        .Add("UpdateSprite", UpdateSprite)
        .Add("SliderContainer", SliderContainer)
        .Add("SliderSprite", SliderSprite);
    fields.Handler("PaintBtnClick", this, &PaintButtonController::PaintBtnClick);
    fields.Handler("OnCloseWindow", this, &PaintButtonController::ForgetTip);
}

std::string PaintButtonController::ProgressText(const std::string& size, float progress) {
    return Format("正在下载，大小为{}M，已下载{}%", size, static_cast<int>(progress * 100));
}

bool PaintButtonController::IsFreeToOpenBook(const Ref<TipsWindow>& progressTip) {
    if (MainWindow::Instance && MainWindow::Instance->IsShowingLevelUpEffect()) return false;
    if (MainWindow::IsPlayerFreeOn(WindowType::MainNormalWin)) return true;
    if (MainWindow::IsPlayerFreeOn(WindowType::MainRoomWindow))
        return !MainRoomWindow::Instance || !MainRoomWindow::Instance->IsGoingHome();
    return Frame::IsFocused() && progressTip && progressTip->Actived && WindowManager::Instance &&
           WindowManager::Instance->CurrentWindow() == progressTip;
}

void PaintButtonController::OnCreate() {
    Main::Instance->EventBus->AddListener(EventId::Start_Download, {this, &PaintButtonController::StartDownloadEvent});
    Main::Instance->EventBus->AddListener(EventId::Can_Update_Resource, {this, &PaintButtonController::CanUpdateEvent});
    Downloader().CurrentState = State::Downloaded;
}

void PaintButtonController::OnBegin() { Redraw(); }

void PaintButtonController::OnRelease() {
    if (!Main::Instance) return;
    Main::Instance->EventBus->RemoveListener(EventId::Start_Download,
                                             {this, &PaintButtonController::StartDownloadEvent});
    Main::Instance->EventBus->RemoveListener(EventId::Can_Update_Resource,
                                             {this, &PaintButtonController::CanUpdateEvent});
}

void PaintButtonController::ShowState(SceneObject& container, SceneObject& download, SceneObject& update,
                                      SceneObject& slider) {
    const State state = Downloader().CurrentState;
    const bool missing = state == State::None || state == State::Downloading;
    const bool outdated = state == State::Checked || state == State::Updating;
    container.SetActive(missing || outdated);
    download.SetActive(missing);
    update.SetActive(outdated);
    slider.SetActive(IsTransferring());
}

void PaintButtonController::Redraw() {
    m_shownState = static_cast<int>(Downloader().CurrentState);
    ShowState(*DownloadContainer, *DownloadSprite, *UpdateSprite, *SliderContainer);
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
            Redraw();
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
    EnterBook();
}

void PaintButtonController::TransferChanged(bool started, const Ref<TipsWindow>& progressTip, bool& tipShown) {
    if (started) {
        tipShown = false;
    } else if (IsFreeToOpenBook(progressTip)) {
        EnterBook();
    }
}

void PaintButtonController::StartDownloadEvent(const Value& started) {
    Redraw();
    TransferChanged(started.As<bool>(), tipsWindow, IsShowTipWindow);
}

void PaintButtonController::CanUpdateEvent(const Value& /*data*/) { Redraw(); }

void PaintButtonController::ForgetTip() {
    if (tipsWindow) tipsWindow->UnregisterNotify(Object());
    tipsWindow = nullptr;
}

void PaintButtonController::ShowTransfer(SceneObject& button, Sprite& bar, Ref<TipsWindow>& tip, bool& tipShown) {
    const PaintDownloadManager& downloader = Downloader();
    bar.FillAmount = downloader.Progress();
    if (!tipShown && !downloader.AllNeedDownload.empty()) {
        tipShown = true;
        tip = TipsWindow::Show(ProgressText(downloader.AllNeedDownload, 0));
        // The tip window is reused for other messages, which the progress must not overwrite once this one is closed.
        if (tip) tip->RegisterNotify(button);
    }
    if (tip && tip->Actived) tip->ChangeTip(ProgressText(downloader.AllNeedDownload, downloader.Progress()));
}

void PaintButtonController::Tick() {
    if (static_cast<int>(Downloader().CurrentState) != m_shownState) Redraw();
    if (IsTransferring()) ShowTransfer(Object(), *SliderSprite, tipsWindow, IsShowTipWindow);
}

}  // namespace tuvo

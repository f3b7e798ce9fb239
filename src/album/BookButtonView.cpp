#include "album/BookButtonView.h"

#include "album/PaintDownloadManager.h"
#include "core/GameStateManager.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/Sprite.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"
#include "ui/hud/MainRoomWindow.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {
namespace {

using State = PaintDownloadManager::State;

PaintDownloadManager& Downloader() { return PaintDownloadManager::Instance(); }

}  // namespace

void BookButtonView::Describe(Fields& fields) {
    fields.Add("DownloadContainer", m_container)
        .Add("DownloadSprite", m_download)
        .Add("UpdateSprite", m_update)
        .Add("SliderContainer", m_slider)
        .Add("SliderSprite", m_bar);
}

void BookButtonView::Redraw() {
    const State state = Downloader().CurrentState;
    m_shownState = static_cast<int>(state);
    const bool missing = state == State::None || state == State::Downloading;
    const bool outdated = state == State::Checked || state == State::Updating;
    m_container->SetActive(missing || outdated);
    m_download->SetActive(missing);
    m_update->SetActive(outdated);
    m_slider->SetActive(Downloader().IsTransferring());
}

void BookButtonView::Tick(SceneObject& button) {
    const PaintDownloadManager& downloader = Downloader();
    if (static_cast<int>(downloader.CurrentState) != m_shownState) Redraw();
    if (!downloader.IsTransferring()) return;
    m_bar->FillAmount = downloader.Progress();
    if (!m_tipShown && !downloader.AllNeedDownload.empty()) {
        m_tipShown = true;
        m_tip = TipsWindow::Show(ProgressText(downloader.AllNeedDownload, 0));
        if (m_tip) m_tip->RegisterNotify(button);
    }
    if (m_tip && m_tip->Actived) m_tip->ChangeTip(ProgressText(downloader.AllNeedDownload, downloader.Progress()));
}

void BookButtonView::TransferChanged(bool started) {
    Redraw();
    if (started) {
        m_tipShown = false;
    } else if (IsFreeToOpenBook(m_tip)) {
        GameStateManager::Instance().FireAction(GameAction::RoleSelectToPaint);
    }
}

void BookButtonView::ForgetTip(SceneObject& button) {
    if (m_tip) m_tip->UnregisterNotify(button);
    m_tip = nullptr;
}

std::string BookButtonView::ProgressText(const std::string& size, float progress) {
    return Format("正在下载，大小为{}M，已下载{}%", size, static_cast<int>(progress * 100));
}

bool BookButtonView::IsFreeToOpenBook(const Ref<TipsWindow>& progressTip) {
    if (MainWindow::Instance && MainWindow::Instance->IsShowingLevelUpEffect()) return false;
    if (MainWindow::IsPlayerFreeOn(WindowType::MainNormalWin)) return true;
    if (MainWindow::IsPlayerFreeOn(WindowType::MainRoomWindow))
        return !MainRoomWindow::Instance || !MainRoomWindow::Instance->IsGoingHome();
    return Frame::IsFocused() && progressTip && progressTip->Actived && WindowManager::Instance &&
           WindowManager::Instance->CurrentWindow() == progressTip;
}

}  // namespace tuvo

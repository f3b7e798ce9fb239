/*
 * Starts the update through DownloadMgr and then polls its static progress fields. Each call of
 * UpdateInfo turns them into sizes, a speed and a fraction for the labels and the bar.
 */
#include "data/downloads/UpdateResourceWin.h"

#include "data/downloads/DownloadMgr.h"
#include "engine/widgets/Label.h"

namespace tuvo {
namespace {

double Megabytes(std::int64_t bytes) { return std::round(bytes * 100.0 / (1 << 20)) / 100; }

}  // namespace

REGISTER_BEHAVIOUR(UpdateResourceWin);

void UpdateResourceWin::Describe(Fields& fields) {
    ProgressPanel::Describe(fields);
    fields.Add("SpeedLabel", SpeedLabel).Add("TotalSizeLabel", TotalSizeLabel);
}

void UpdateResourceWin::Init(const std::string& data) {
    // Throws for a bad list, in which case no polling is set up.
    DownloadMgr::Main(data);
    m_lastAlreadyRecvedLen = 0;
    CallRepeatedly("UpdateInfo", 1, 1, {this, &UpdateResourceWin::UpdateInfo});
}

void UpdateResourceWin::UpdateInfo() {
    using enum DownloadMgr::State;
    const DownloadMgr::State status = DownloadMgr::StaStatus;
    if (status == E_DOWNLOAD_ERROR || status == E_UNZIP_FAILED) return;
    if (status == E_UNZIP_NOW) return ShowUnzipping(DownloadMgr::StaUnzipPercent);

    const std::int64_t received = DownloadMgr::StaAlreadyRecvedLen, total = DownloadMgr::StaTotalBytes;
    // The first reading has nothing to compare with, and may include bytes from an earlier run, so
    // it counts as no gain.
    const std::int64_t gained = m_lastAlreadyRecvedLen == 0 ? 0 : received - m_lastAlreadyRecvedLen;
    m_lastAlreadyRecvedLen = received;
    TotalSizeLabel->SetText(Format("{}/{}MB", Megabytes(received), Megabytes(total)));
    // Works in tenths: 51300 bytes in a second give 501, shown as 50.1. The calls must stay one
    // second apart for this to be a speed.
    SpeedLabel->SetText(Format("{}KB/S", std::round(std::max(gained / 102.4, 0.0)) / 10));
    ShowDownloading(total > 0 ? static_cast<double>(received) / total : 0);
}

void UpdateResourceWin::OnAppExit() { DownloadMgr::ForceToQuit(); }

}  // namespace tuvo

#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace tuvo {

// Fetches the picture book's pages.
// TODO(album): the downloads. Until then there is nothing to fetch.
class PaintDownloadManager : public Singleton<PaintDownloadManager> {
public:
    enum class State { None, Downloading, Downloaded, CheckVersion, Checked, Updating, Updated };

    bool IsDownloaded() const { return false; }
    void CheckVersion() {}
    void StartDownload() {}
    void StartDownloadResource() {}

    State CurrentState = State::None;
    float Progress = 0;
    // In megabytes; empty until the first progress report.
    std::string AllNeedDownload;
    bool NeedUpdate = false;
};

}  // namespace tuvo

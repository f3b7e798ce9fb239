#pragma once

#include <memory>

#include "album/paint/PaintAssetManager.h"
#include "framework/Prelude.h"
#include "framework/Singleton.h"
#include "net/HttpProc.h"

namespace tuvo {

struct DownloadTask;

// Keeps a copy of the picture book in the data folder and brings it up to date: the whole book once as one archive,
// later only the pages whose sums changed in the server's list. The buttons start it, poll it each frame and listen to
// its two events.
class PaintDownloadManager : public Singleton<PaintDownloadManager> {
public:
    enum class State { None, Downloading, Downloaded, CheckVersion, Checked, Updating, Updated };
    // A download or an update runs now.
    bool IsTransferring() const { return CurrentState == State::Downloading || CurrentState == State::Updating; }

    // One line of a list: "name;size;md5".
    struct UpdateItem {
        std::string fileName;
        std::int64_t size = 0;
        std::string md5;
    };

    static constexpr const char* ZipName = "APaint.Zip";
    static constexpr const char* VersionFileName = "Version.txt";
    static constexpr const char* UpdateFileName = "Update.txt";
    static constexpr const char* UpdateDir = "Update";
    static constexpr const char* PaintAssetBundleOutPath = PaintAssetManager::PaintAssetBundleOutPath;

    // The content server's address for the book, below the game server's.
    static std::string URL();

    // True when the book is on disk, which then also counts as downloaded.
    bool IsDownloaded();
    void CheckVersion();
    void StartDownload();
    void StartDownloadResource();
    void StopAllTask();

    int VersionNum();
    std::string PaintDirPath() const;
    std::string UpdateDirPath() const;
    std::string VersionPath() const { return PaintDirPath() + "/" + VersionFileName; }
    std::string UpdatePath() const { return PaintDirPath() + "/" + UpdateFileName; }
    // Lines that are no list entry, or that name anything but a plain file, are skipped.
    static std::vector<UpdateItem> GetItemsFromTxt(const std::string& text);
    const std::vector<UpdateItem>& UpdateItems() const { return mUpdateItem; }

    // An update list was fetched, and an update may be started.
    bool NeedUpdate() const { return needUpdate; }
    // Of the transfer under way, 0 to 1.
    float Progress() const { return downloadProgress; }

    State CurrentState = State::None;
    // In megabytes with two decimals; empty until the size is known.
    std::string AllNeedDownload;
    bool needUpdate = false;
    float downloadProgress = 0;

private:
    void OnVersion(const std::string& data, HttpState state);
    void StartCheckUpdate();
    void OnList(const std::string& data, HttpState state);
    void DownloadUpdateResource(const UpdateItem& item);
    void UpdateDone();
    void OnUpdateProgress();
    void OnUpdateSuccess(const std::shared_ptr<DownloadTask>& task);
    void OnWholeSuccess(const std::shared_ptr<DownloadTask>& task);
    // Unpacks the staged whole book into the picture-book folder; false, logged, for a damaged archive.
    bool StartUnzip();
    // Whether a stopped transfer may still be writing a staged file.
    bool StillWriting() const;

    int versionNum = 0;
    int newVersionNum = 0;
    std::int64_t allUpdateSize = 0;
    std::vector<UpdateItem> mUpdateItem;
    std::vector<std::shared_ptr<DownloadTask>> updateDownloadTasks;
    int m_succeeded = 0;
};

}  // namespace tuvo

#pragma once

#include <atomic>
#include <thread>

#include "framework/Prelude.h"

namespace tuvo {

// The resource update: fetches the archives of a version list that are not older than the installed resources,
// resuming partial ones, and extracts them below "Assetbundles" of the data folder. The work is done on a thread of its
// own, which publishes its progress here.
class DownloadMgr {
public:
    enum class State { E_IDLE, E_DOWNLOADING, E_DOWNLOAD_FINISHED, E_DOWNLOAD_ERROR, E_UNZIP_NOW, E_UNZIP_FAILED };

    // The version that the update reaches.
    static inline int StaResVer = 0;
    static inline std::int64_t StaTotalBytes = 0;
    static inline std::atomic<std::int64_t> StaAlreadyRecvedLen = 0;
    static inline std::atomic<double> StaUnzipPercent = 0;
    static inline std::atomic<State> StaStatus = State::E_IDLE;

    // Throws, before anything has started, for a list that is malformed or names a file outside the data folder.
    static void Main(const std::string& xmlData);
    // Stops the worker and waits for it.
    static void ForceToQuit() { s_worker = {}; }

private:
    struct UrlInfo {
        std::string FileName;
        std::int64_t FileSize = 0;
        std::string URL;
    };

    static std::vector<UrlInfo> GetUrlList(const std::string& xmlData);
    static void Work(std::stop_token stop, const std::vector<UrlInfo>& urlList);
    static bool FileDownload(const UrlInfo& info, std::stop_token stop);
    static bool Unzip(const std::string& zipPath);

    static inline std::jthread s_worker;
};

}  // namespace tuvo

/*
 * Fetches the archives named in a version list and unpacks them into the data folder. Main parses
 * the list and sets the byte totals on the caller's thread, then hands the list to a worker. Work
 * downloads every archive before it unpacks the first, and deletes them only when all are
 * unpacked. The Sta fields carry progress and status out of the worker.
 */
#include "data/downloads/DownloadMgr.h"

#include <filesystem>
#include <fstream>

#include "core/startup/GameMain.h"
#include "data/downloads/HttpStream.h"
#include "data/files/FileTools.h"
#include "data/files/ZipUtils.h"

namespace tuvo {

void DownloadMgr::Main(const std::string& xmlData) {
    ForceToQuit();
    StaTotalBytes = StaAlreadyRecvedLen = 0;
    StaStatus = State::E_IDLE;
    const std::vector<UrlInfo> urlList = GetUrlList(xmlData);
    for (const UrlInfo& info : urlList) {
        StaTotalBytes += info.FileSize;
        // Counted in full at once, since Work skips the download of an archive that is already
        // there.
        if (FileTools::IsFileExist(info.FileName)) StaAlreadyRecvedLen += info.FileSize;
    }
    // An empty list starts no thread and leaves the status at E_IDLE.
    if (!urlList.empty()) s_worker = std::jthread(&DownloadMgr::Work, urlList);
}

std::vector<DownloadMgr::UrlInfo> DownloadMgr::GetUrlList(const std::string& xmlData) {
    const ContentNode root = ContentNode::Parse(xmlData, "VerResource.XML");
    std::vector<UrlInfo> urlList;
    for (const ContentNode& entry : root.Children) {
        // An unreadable number counts as 0. With resource version 5, entries 5 and 6 are taken and
        // 4 is passed over.
        const int version = ParseInt(entry.Get("VerNum", "")).value_or(0);
        if (root.Name != "resource" || entry.Name != "version" || version < GameMain::StaResourceVer()) continue;
        if (entry.Get("VerStatus", "") == "1") StaResVer = version;
        urlList.push_back({FileTools::PathInside(Device::DataFolder, entry.Get("FileName", "")),
                           std::max<std::int64_t>(ParseLong(entry.Get("FileSize", "")).value_or(0), 0),
                           entry.Get("Filesrc", "")});
    }
    return urlList;
}

void DownloadMgr::Work(std::stop_token stop, const std::vector<UrlInfo>& urlList) {
    for (const UrlInfo& info : urlList) {
        if (FileTools::IsFileExist(info.FileName) || FileDownload(info, stop)) continue;
        // A requested stop leaves the status as it was.
        if (!stop.stop_requested()) StaStatus = State::E_DOWNLOAD_ERROR;
        return;
    }
    for (const UrlInfo& info : urlList) {
        if (Unzip(info.FileName) && !stop.stop_requested()) continue;
        StaStatus = State::E_UNZIP_FAILED;
        return;
    }
    // Waits for the last archive: if a later one fails to unpack, the earlier ones are still on
    // disk and need no second download.
    for (const UrlInfo& info : urlList) FileTools::DeleteFile(info.FileName);
    StaStatus = State::E_DOWNLOAD_FINISHED;
}

// Bytes gather in a .tmp file that gets its final name only when complete, so a file under that
// name can be taken as whole. With 400 of 1000 bytes on disk, the request starts at 400.
bool DownloadMgr::FileDownload(const UrlInfo& info, std::stop_token stop) {
    const std::string partial = info.FileName + ".tmp";
    std::int64_t offset = FileTools::GetFileLength(partial);
    StaAlreadyRecvedLen += offset;
    std::ofstream file(partial, std::ios::binary | std::ios::app);
    // If the server ignores the offset, the 400 bytes are taken off both counts and the file is
    // emptied, so nothing is counted or stored twice.
    const auto onReply = [&](std::int64_t, bool isPartial) {
        if (isPartial) return;
        // The server starts from the beginning, whatever was asked.
        StaAlreadyRecvedLen -= std::exchange(offset, 0);
        file = std::ofstream(partial, std::ios::binary);
    };
    const auto onBytes = [&](std::string_view bytes) {
        offset += bytes.size();
        StaAlreadyRecvedLen += bytes.size();
        return file.write(bytes.data(), std::ssize(bytes)) && offset <= info.FileSize;
    };
    // A partial file that already has its full length needs no request, only the rename.
    if (offset < info.FileSize) HttpStream{info.URL, offset, onReply, onBytes}.Run(stop);
    file.close();

    // A short file can be resumed; a long one can never come right.
    if (offset > info.FileSize) FileTools::DeleteFile(partial);
    // The length decides, not the result of the request. A short file stays for the next attempt.
    if (offset != info.FileSize || !file) return false;
    std::error_code error;
    std::filesystem::rename(partial, info.FileName, error);
    return !error;
}

bool DownloadMgr::Unzip(const std::string& zipPath) {
    StaUnzipPercent = 0;
    StaStatus = State::E_UNZIP_NOW;
    try {
        ZipUtils::Extract(zipPath, Device::DataFolder + "/Assetbundles", [](double done) { StaUnzipPercent = done; });
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format("unzip error: e={}", error.what()));
        // Without this the next run would find the archive, skip its download and fail on it
        // again.
        FileTools::DeleteFile(zipPath);
        return false;
    }
}

}  // namespace tuvo

#include "album/PaintDownloadManager.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

#include "core/GlobalMacro.h"
#include "core/Main.h"
#include "data/downloads/DownloadManager.h"
#include "data/files/ZipUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "framework/EventBus.h"
#include "framework/GameLog.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"

namespace tuvo {
namespace {

namespace fs = std::filesystem;
using State = PaintDownloadManager::State;

std::string Folder(const char* name) {
    const std::string path = GlobalMacro::dataPath + "/" + name;
    std::error_code error;
    fs::create_directories(path, error);
    return path;
}

std::optional<std::int64_t> ParseSize(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::string Megabytes(std::int64_t bytes) { return Format("{:.2f}", static_cast<float>(bytes) / (1 << 20)); }

// A staged file starts afresh.
void Delete(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
}

void Ready() { Main::Instance->EventBus->FireEvent(EventId::Start_Download, false); }

}  // namespace

std::string PaintDownloadManager::URL() { return GameNetwork::ServerUrl + "tuvo/paint/"; }

std::string PaintDownloadManager::PaintDirPath() const { return Folder(PaintAssetBundleOutPath); }
std::string PaintDownloadManager::UpdateDirPath() const { return Folder(UpdateDir); }

bool PaintDownloadManager::IsDownloaded() {
    if (!fs::exists(VersionPath())) return false;
    CurrentState = State::Downloaded;
    return true;
}

int PaintDownloadManager::VersionNum() {
    if (versionNum != 0) return versionNum;
    const auto text = engine::Files::Read(VersionPath());
    if (!text) return 0;
    const auto lines = engine::Split(*text, '\n');
    const std::string_view first = lines.empty() ? std::string_view() : engine::Trim(lines.front());
    if (first.empty()) {
        GameLog::Error("没有版本信息！");
        return 0;
    }
    versionNum = engine::ParseInt(first).value_or(0);
    return versionNum;
}

std::vector<PaintDownloadManager::UpdateItem> PaintDownloadManager::GetItemsFromTxt(const std::string& text) {
    std::vector<UpdateItem> items;
    std::string normal = text;
    std::replace(normal.begin(), normal.end(), '\r', '\n');
    for (const std::string& raw : engine::Split(normal, '\n')) {
        const std::string_view line = engine::Trim(raw);
        if (line.empty()) continue;
        const auto fields = engine::Split(line, ';');
        if (fields.size() != 3 || engine::Trim(fields[0]).empty() || engine::Trim(fields[1]).empty() ||
            engine::Trim(fields[2]).empty()) {
            GameLog::Error("update.txt文件有错误！");
            continue;
        }
        const std::string name(engine::Trim(fields[0]));
        // The name is a file of the update folder, and nothing outside it.
        if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") continue;
        const auto size = ParseSize(engine::Trim(fields[1]));
        if (!size) throw std::runtime_error("a size that is no whole number: " + std::string(fields[1]));
        items.push_back({name, *size, std::string(engine::Trim(fields[2]))});
    }
    return items;
}

void PaintDownloadManager::CheckVersion() {
    // A check in the middle of a transfer would leave it unable to finish.
    if (CurrentState == State::Downloading || CurrentState == State::Updating) return;
    CurrentState = State::CheckVersion;
    HttpLite::HttpRequest(URL() + VersionFileName, {this, &PaintDownloadManager::OnVersion});
}

void PaintDownloadManager::OnVersion(const std::string& data, HttpState state) {
    if (state != HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED) {
        GameLog::Error("获取版本资源出错！");
        CurrentState = State::Downloaded;
        return;
    }
    const std::string_view text = engine::Trim(data);
    const auto version = engine::ParseInt(text);
    if (!version || *version <= VersionNum()) {
        CurrentState = State::Downloaded;
        needUpdate = false;
        return;
    }
    if (!engine::Files::Write(UpdateDirPath() + "/" + VersionFileName, std::string(text) + "\n")) return;
    newVersionNum = *version;
    StartCheckUpdate();
}

void PaintDownloadManager::StartCheckUpdate() {
    HttpLite::HttpRequest(URL() + std::to_string(newVersionNum) + "/" + UpdateFileName,
                          {this, &PaintDownloadManager::OnList});
}

void PaintDownloadManager::OnList(const std::string& data, HttpState state) {
    const auto failed = [this] {
        GameLog::Error("获取资源更新文件出错！");
        CurrentState = State::Downloaded;
        needUpdate = false;
    };
    if (state != HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED) return failed();
    const std::string remoteText(engine::Trim(data));
    const auto local = engine::Files::Read(UpdatePath());
    if (!local || local->empty()) return;
    try {
        const std::vector<UpdateItem> remote = GetItemsFromTxt(remoteText);
        // Every version lists its pages, so a reply without one is no list, such as the login page of a network
        // that holds back the real answer; installed, it would stand for that version's pages, which then never came.
        if (remote.empty()) return failed();
        const std::vector<UpdateItem> kept = GetItemsFromTxt(*local);
        allUpdateSize = 0;
        mUpdateItem.clear();
        for (const UpdateItem& item : remote) {
            // A file named twice is fetched once: two transfers into the one staged file would spoil it.
            const auto taken = [&](const UpdateItem& fetched) { return fetched.fileName == item.fileName; };
            if (std::any_of(mUpdateItem.begin(), mUpdateItem.end(), taken)) continue;
            const auto same = std::find_if(kept.begin(), kept.end(),
                                           [&](const UpdateItem& old) { return old.fileName == item.fileName; });
            if (same != kept.end() && same->md5 == item.md5) continue;
            mUpdateItem.push_back(item);
            allUpdateSize += item.size;
        }
    } catch (const std::exception& fault) {
        GameLog::Error("{0}", fault.what());
        return;
    }
    AllNeedDownload = Megabytes(allUpdateSize);
    if (!engine::Files::Write(UpdateDirPath() + "/" + UpdateFileName, remoteText + "\n")) return;
    CurrentState = State::Checked;
    needUpdate = true;
    Main::Instance->EventBus->FireEvent(EventId::Can_Update_Resource);
}

bool PaintDownloadManager::StillWriting() const {
    return std::any_of(updateDownloadTasks.begin(), updateDownloadTasks.end(),
                       [](const std::shared_ptr<DownloadTask>& task) { return task->Request != nullptr; });
}

void PaintDownloadManager::StartDownloadResource() {
    // A stopped transfer that has not yet ended may still write its file.
    if (StillWriting()) return;
    CurrentState = State::Updating;
    updateDownloadTasks.clear();
    downloadProgress = 0;
    m_succeeded = 0;
    // Nothing changed: the new list alone is installed.
    if (mUpdateItem.empty()) return UpdateDone();
    for (const UpdateItem& item : mUpdateItem) DownloadUpdateResource(item);
}

void PaintDownloadManager::DownloadUpdateResource(const UpdateItem& item) {
    auto task = std::make_shared<DownloadTask>();
    task->URL = URL() + std::to_string(newVersionNum) + "/" + item.fileName;
    task->SavePath = UpdateDirPath() + "/" + item.fileName;
    task->Size = item.size;
    Delete(task->SavePath);
    std::weak_ptr<DownloadTask> weak = task;
    task->OnProgress = {this, [this, weak](std::int64_t, std::int64_t now) {
                            if (const auto task = weak.lock()) task->DownloadedSize = now;
                            OnUpdateProgress();
                        }};
    task->OnSuccess = {this, [this, weak] {
                           if (const auto task = weak.lock()) OnUpdateSuccess(task);
                       }};
    task->OnError = {this, [](const std::string& error) { GameLog::Error("{0}", error); }};
    DownloadManager::Instance().AddTask(task);
    updateDownloadTasks.push_back(std::move(task));
}

void PaintDownloadManager::OnUpdateProgress() {
    std::int64_t received = 0;
    for (const auto& task : updateDownloadTasks) received += task->DownloadedSize;
    downloadProgress = allUpdateSize > 0 ? std::min(1.0f, static_cast<float>(received) / allUpdateSize) : 1.0f;
}

void PaintDownloadManager::OnUpdateSuccess(const std::shared_ptr<DownloadTask>& task) {
    if (CurrentState != State::Updating ||
        std::find(updateDownloadTasks.begin(), updateDownloadTasks.end(), task) == updateDownloadTasks.end()) {
        return;
    }
    task->DownloadedSize = task->Size;
    OnUpdateProgress();
    // Once, when every file has arrived: progress reports count bytes too, so the sum of sizes cannot tell.
    if (++m_succeeded == static_cast<int>(updateDownloadTasks.size())) UpdateDone();
}

void PaintDownloadManager::UpdateDone() {
    const std::string folder = PaintDirPath(), staged = UpdateDirPath();
    try {
        for (const UpdateItem& item : mUpdateItem) ZipUtils::UnZipFile(staged + "/" + item.fileName, folder);
        for (const char* name : {VersionFileName, UpdateFileName}) {
            fs::copy_file(staged + "/" + name, folder + "/" + name, fs::copy_options::overwrite_existing);
        }
    } catch (const std::exception& fault) {
        // A damaged archive: the update may be started again from the button.
        GameLog::Error("{0}", fault.what());
        CurrentState = State::Checked;
        return;
    }
    // The installed version is the one now on disk, so the next check does not offer it again.
    versionNum = newVersionNum;
    CurrentState = State::Updated;
    needUpdate = false;
    Ready();
}

void PaintDownloadManager::StartDownload() {
    if (StillWriting()) return;
    updateDownloadTasks.clear();
    downloadProgress = 0;
    CurrentState = State::Downloading;
    AllNeedDownload.clear();
    auto task = std::make_shared<DownloadTask>();
    task->URL = URL() + ZipName;
    task->SavePath = UpdateDirPath() + "/" + ZipName;
    Delete(task->SavePath);
    std::weak_ptr<DownloadTask> weak = task;
    task->OnProgress = {this, [this, weak](std::int64_t total, std::int64_t now) {
                            const auto task = weak.lock();
                            if (!task) return;
                            task->Size = total;
                            if (AllNeedDownload.empty()) AllNeedDownload = Megabytes(total);
                            task->DownloadedSize = now;
                            downloadProgress = total > 0 ? static_cast<float>(now) / total : 0;
                        }};
    task->OnSuccess = {this, [this, weak] {
                           if (const auto task = weak.lock()) OnWholeSuccess(task);
                       }};
    task->OnError = {this, [this](const std::string& error) {
                         GameLog::Error("{0}", error);
                         if (CurrentState == State::Downloading) CurrentState = State::None;
                     }};
    DownloadManager::Instance().AddTask(task);
    updateDownloadTasks.push_back(std::move(task));
}

void PaintDownloadManager::OnWholeSuccess(const std::shared_ptr<DownloadTask>& task) {
    if (CurrentState != State::Downloading) return;
    task->DownloadedSize = task->Size;
    if (!StartUnzip()) {
        // A damaged archive: the button offers the download again.
        CurrentState = State::None;
        return;
    }
    versionNum = 0;
    CurrentState = State::Downloaded;
    Ready();
}

bool PaintDownloadManager::StartUnzip() {
    try {
        // The version file marks a book that is there whole, so it is written last: a game ended in the middle of the
        // unpacking leaves no mark, and the next start offers the download again.
        ZipUtils::UnZipFile(UpdateDirPath() + "/" + ZipName, PaintDirPath(), VersionFileName);
        return true;
    } catch (const std::exception& fault) {
        GameLog::Error("{0}", fault.what());
        return false;
    }
}

void PaintDownloadManager::StopAllTask() {
    for (const auto& task : updateDownloadTasks) {
        if (task->Request) {
            task->Request->Abort();
        } else {
            // Still waiting in the queue: it never starts.
            DownloadManager::Instance().RemoveTask(task);
        }
    }
    if (CurrentState == State::Downloading) CurrentState = State::None;
    if (CurrentState == State::Updating) CurrentState = State::Checked;
}

}  // namespace tuvo

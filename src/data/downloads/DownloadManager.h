#pragma once

#include <atomic>
#include <thread>

#include "data/downloads/HttpStream.h"
#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace tuvo {

// A transfer that appends to a file on a thread of its own.
class DownloadRequest {
public:
    DownloadRequest(std::string url, std::string savePath);

    // Its task then fails with "Aborted".
    void Abort() { m_worker.request_stop(); }

private:
    friend class DownloadManager;

    std::atomic<std::int64_t> m_total = 0;
    std::atomic<std::int64_t> m_received = 0;
    std::atomic<bool> m_ended = false;
    HttpStream::Result m_result = HttpStream::Result::Error;  // written before `m_ended`
    std::int64_t m_reported = 0;
    std::jthread m_worker;
};

// A file to fetch, shared by the caller and the queue. It ends exactly once; the callbacks run on the main thread.
struct DownloadTask {
    std::string URL;
    std::string SavePath;  // appended to, so delete it first for a fresh file
    // For the caller's own use.
    std::int64_t Size = 0;
    std::int64_t DownloadedSize = 0;

    Delegate<void(std::int64_t totalSize, std::int64_t nowSize)> OnProgress;
    Callback OnSuccess;
    Delegate<void(const std::string& errorString)> OnError;

    // Set while it runs.
    std::unique_ptr<DownloadRequest> Request;
};

// The queue of file downloads. One task starts in a frame, and two run at most.
class DownloadManager : public Singleton<DownloadManager> {
public:
    static constexpr std::size_t MaxDownloadCount = 2;

    void AddTask(std::shared_ptr<DownloadTask> task) { downloadTasks.push_back(std::move(task)); }
    // Withdraws a task that has not started; it then never calls back.
    void RemoveTask(const std::shared_ptr<DownloadTask>& task) { std::erase(downloadTasks, task); }
    void Tick();
    // Waits for the workers and tells nobody. For the end of the program.
    void StopAll();

private:
    void Report(const std::shared_ptr<DownloadTask>& task);

    std::deque<std::shared_ptr<DownloadTask>> downloadTasks;
    std::vector<std::shared_ptr<DownloadTask>> m_running;
};

}  // namespace tuvo

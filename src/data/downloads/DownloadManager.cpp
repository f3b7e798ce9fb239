/*
 * Runs queued downloads on worker threads and reports on them from Tick. A worker touches only its
 * file and its request's counters and result; Tick polls these, calls the task's callbacks and
 * then starts the next task if there is room.
 */
#include "data/downloads/DownloadManager.h"

#include <fstream>

namespace tuvo {

DownloadRequest::DownloadRequest(std::string url, std::string savePath) {
    m_worker = std::jthread([this, url, savePath](std::stop_token stop) {
        std::ofstream file;
        const auto open = [&](std::int64_t length, bool) {
            m_total = length;
            file.open(savePath, std::ios::binary | std::ios::app);
        };
        const auto append = [&](std::string_view bytes) {
            m_received += bytes.size();
            return file.write(bytes.data(), std::ssize(bytes)).good();
        };
        m_result = HttpStream{.Url = url, .OnReply = open, .OnBytes = append}.Run(stop);
        file.close();
        // Closing flushes the last bytes, so a write that fails only now still turns success into
        // an error.
        if (m_result == HttpStream::Result::Finished && !file) m_result = HttpStream::Result::Error;
        m_ended = true;
    });
}

void DownloadManager::Tick() {
    // Walks a copy, because Report erases ended tasks from m_running.
    for (const std::shared_ptr<DownloadTask>& task : std::vector(m_running)) Report(task);
    if (m_running.size() == MaxDownloadCount || downloadTasks.empty()) return;
    DownloadTask& task = *m_running.emplace_back(downloadTasks.front());
    downloadTasks.pop_front();
    task.Request = std::make_unique<DownloadRequest>(task.URL, task.SavePath);
}

void DownloadManager::Report(const std::shared_ptr<DownloadTask>& task) {
    DownloadRequest& request = *task->Request;
    // Read before the byte count: once the end is seen, the count is final, and the last progress
    // goes out before the closing callback.
    const bool ended = request.m_ended;
    const std::int64_t received = request.m_received;
    if (received != std::exchange(request.m_reported, received)) task->OnProgress(request.m_total, received);
    if (!ended) return;

    const HttpStream::Result result = request.m_result;
    // Joins the worker. The task has also left m_running before its callback runs, so the callback
    // may queue it again.
    task->Request = nullptr;
    std::erase(m_running, task);
    result == HttpStream::Result::Finished ? task->OnSuccess() : task->OnError(ToText(result));
}

void DownloadManager::StopAll() {
    downloadTasks.clear();
    for (const std::shared_ptr<DownloadTask>& task : std::exchange(m_running, {})) task->Request = nullptr;
}

}  // namespace tuvo

#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "frame/download/DownloadTask.hpp"
#include "frame/runtime/MonoSingleton.hpp"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The one queue of text downloads over HTTP (data tables, version files). At most
// MaxDownloadingCount run at once and they start in the order they were queued; a failed attempt
// is repeated at once, RetryTime times. A saved download writes its text on a worker thread
// (atomically: the file holds the old text or the new one) before it reports. Every callback runs
// later, on the main thread, exactly once per download: the success action or the failure action.
// Main thread only.
class DownloadManager final : public MonoSingleton<DownloadManager> {
public:
    using Action = std::function<void(const std::string&)>;

    // Settings: Timeout is read when a task is queued, the others as the queue runs.
    int MaxDownloadingCount = 5;
    int RetryTime = 1; // extra attempts after a failed one
    int Timeout = 15; // seconds per attempt
    // The longest text taken (tables and version files): a longer reply fails the attempt and
    // nothing of it is written.
    std::size_t MaxReplyBytes = 16u << 20;

    // Queues a plain download. `success` receives the response text, `fail` the address.
    void Download(const std::string& url, Action success, Action fail);
    // Queues a download whose text is written to `localSavePath` (created or replaced; its folder
    // must exist). `success` receives the path; `fail` receives the address, also when the write
    // failed.
    void Download(
        const std::string& url, const std::filesystem::path& localSavePath, Action success, Action fail);

    std::size_t WaitingCount() const { return _waitingForStartTaskList.size(); }
    std::size_t DownloadingCount() const { return _downloadingTaskList.size(); }

protected:
    void OnDestroy() override;

private:
    using Task = std::shared_ptr<DownloadTask>;

    void Queue(Task task);
    void StartTasks();
    Engine::Routine RequestRoutine(Task task);
    Engine::Routine SaveRoutine(Task task, std::string text);
    void FinishTask(const Task& task);
    void FailTask(const Task& task);
    void Forget(const Task& task);

    std::deque<Task> _waitingForStartTaskList;
    std::vector<Task> _downloadingTaskList;
};

#include "frame/download/DownloadManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/Files.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <optional>

namespace {
constexpr const char* kRoutineTag = "DownloadManager";
}

void DownloadManager::Download(const std::string& url, Action success, Action fail)
{
    auto task = std::make_shared<DownloadTask>();
    task->URL = url;
    task->SuccessCallBack = std::move(success);
    task->FailCallBack = std::move(fail);
    Queue(std::move(task));
}

void DownloadManager::Download(
    const std::string& url, const std::filesystem::path& localSavePath, Action success, Action fail)
{
    auto task = std::make_shared<DownloadTask>();
    task->URL = url;
    task->LocalSavePath = localSavePath;
    task->SaveToLocal = true;
    task->SuccessCallBack = std::move(success);
    task->FailCallBack = std::move(fail);
    Queue(std::move(task));
}

void DownloadManager::Queue(Task task)
{
    task->TimeOut = Timeout;
    _waitingForStartTaskList.push_back(std::move(task));
    StartTasks();
}

void DownloadManager::StartTasks()
{
    while (static_cast<int>(_downloadingTaskList.size()) < MaxDownloadingCount
        && !_waitingForStartTaskList.empty()) {
        Task task = std::move(_waitingForStartTaskList.front());
        _waitingForStartTaskList.pop_front();
        _downloadingTaskList.push_back(task);
        task->Status = TaskStatus::Downloading;
        Engine::RoutineScheduler::Instance().Start(RequestRoutine(task), kRoutineTag);
    }
}

Engine::Routine DownloadManager::RequestRoutine(Task task)
{
    for (;;) {
        LogManager::Log("Start Download：" + task->URL);
        // Shared with the client's callback, which may outlive this routine.
        auto answer = std::make_shared<std::optional<Engine::HttpResponse>>();
        Engine::HttpRequest request;
        request.url = task->URL;
        request.timeoutSeconds = task->TimeOut;
        request.maxBodyBytes = MaxReplyBytes;
        Engine::HttpClient::Instance().Send(
            std::move(request), [answer](const Engine::HttpResponse& response) { *answer = response; });
        // A named awaiter: g++ 12 may destroy a temporary one of a looping co_await twice.
        Engine::WaitUntil answered([answer] { return answer->has_value(); });
        co_await answered;

        const Engine::HttpResponse& response = **answer;
        if (response.Ok()) {
            if (task->SaveToLocal) {
                co_await SaveRoutine(task, response.body);
            } else {
                if (task->SuccessCallBack)
                    task->SuccessCallBack(response.body);
                FinishTask(task);
            }
            co_return;
        }
        const std::string error
            = response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
        LogManager::LogError(error + " ，下载失败：" + task->URL);
        if (++task->RetryTime > RetryTime) {
            FailTask(task);
            co_return;
        }
    }
}

Engine::Routine DownloadManager::SaveRoutine(Task task, std::string text)
{
    LogManager::Log("Attempting to save " + task->LocalSavePath.string());
    co_await Engine::SwitchToWorkerThread {};
    const bool written = Engine::Files::WriteTextAtomic(task->LocalSavePath, text);
    co_await Engine::SwitchToMainThread {};
    if (!written) {
        LogManager::LogError("Save failed " + task->LocalSavePath.string() + " for " + task->URL);
        FailTask(task);
        co_return;
    }
    if (task->SuccessCallBack)
        task->SuccessCallBack(task->LocalSavePath.string());
    FinishTask(task);
    LogManager::Log("Saved " + task->LocalSavePath.string());
}

void DownloadManager::FinishTask(const Task& task)
{
    task->Status = TaskStatus::Downloaded;
    Forget(task);
}

void DownloadManager::FailTask(const Task& task)
{
    if (task->FailCallBack)
        task->FailCallBack(task->URL);
    Forget(task);
}

void DownloadManager::Forget(const Task& task)
{
    std::erase(_downloadingTaskList, task);
    // A task that failed frees its place too, so the waiting ones go on.
    StartTasks();
}

void DownloadManager::OnDestroy()
{
    // The routines run on this manager: they must not outlive it.
    if (Engine::Runtime::Exists() && Engine::Runtime::Current().Has<Engine::RoutineScheduler>())
        Engine::RoutineScheduler::Instance().KillTag(kRoutineTag);
}

#pragma once

#include <filesystem>
#include <functional>
#include <string>

enum class TaskStatus { WaitingForStart = 0, Downloading = 1, Downloaded = 2 };

// One text download of the DownloadManager queue.
struct DownloadTask {
    // Called once when the download has failed for good, with URL.
    std::function<void(const std::string&)> FailCallBack;
    // File the text is written to; empty for a plain download.
    std::filesystem::path LocalSavePath;
    // Failed attempts so far.
    int RetryTime = 0;
    bool SaveToLocal = false;
    TaskStatus Status = TaskStatus::WaitingForStart;
    // Called once on success: with the text for a plain download, with LocalSavePath for a saved one.
    std::function<void(const std::string&)> SuccessCallBack;
    // Seconds one attempt may take.
    int TimeOut = 0;
    std::string URL;
};

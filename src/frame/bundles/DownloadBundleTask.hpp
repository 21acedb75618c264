#pragma once

#include "engine/routine/RoutineScheduler.hpp"
#include "frame/bundles/BundleInfo.hpp"
#include "frame/download/DownloadTask.hpp"

#include <cstdint>
#include <optional>
#include <string>

// One queued bundle download of the AssetBundleManager.
struct DownloadBundleTask {
    std::string BundleName; // lowercase
    std::string BundlePath; // full address: the base path followed by the bundle name
    std::uint32_t CRC = 0;
    std::string Hash; // 32 lowercase hexadecimal digits
    int TimeOut = 0; // seconds
    int RetryTime = 0; // attempts failed so far
    // Record the bundle in the local version file when it arrives; false only for the manifest.
    bool SaveInfo = true;
    TaskStatus Status = TaskStatus::WaitingForStart;
    // The bundle's entry in the version file it came from, if any.
    std::optional<::BundleInfo> BundleInfo;
    // The download routine while it runs.
    Engine::RoutineHandle routine;
};

#pragma once

#include "engine/json/JsonRecord.hpp"

#include <string>

// Local 0: bundles and their version file come from the package folder; Server 1: from the asset server.
enum class ResourceServer { Local = 0, Server = 1 };

// Settings of the asset bundles; times in seconds.
struct AssetBundleSettings {
    ResourceServer resourceServer = ResourceServer::Local;
    std::string AssetsRootUrl;
    int MaxDownloadingCount = 5;
    int TimeOut = 30;
    int MaxRetryTime = 3;
    int OriginLoadStage = 0;
    std::string VersionFileName = "BundlesVersionInfo.json";
};
ENGINE_JSON_RECORD(AssetBundleSettings, resourceServer, AssetsRootUrl, MaxDownloadingCount, TimeOut,
    MaxRetryTime, OriginLoadStage, VersionFileName)

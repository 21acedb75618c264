#pragma once

#include "engine/json/JsonRecord.hpp"

#include <filesystem>
#include <string>

enum class ResourceServer {
    Local = 0, // bundles and their version file come from the package folder
    Server = 1, // from the asset server
};

// Where the asset bundles come from and how they are fetched; part of the game's configuration.
struct AssetBundleSettings {
    ResourceServer resourceServer = ResourceServer::Local;
    // Root of the asset server; replaced at start-up by AssetBundleManager::SetAssetsUrl.
    std::string AssetsRootUrl;
    int MaxDownloadingCount = 5;
    // Seconds one bundle download may take.
    int TimeOut = 30;
    // Attempts per bundle, the first one included.
    int MaxRetryTime = 3;
    // Load stage of the bundles the game needs before it goes on.
    int OriginLoadStage = 0;
    std::string VersionFileName = "BundlesVersionInfo.json";

    // The platform folder of the bundle sets; also the name of the manifest bundle.
    static constexpr const char* PlatformName = "android";
    static constexpr const char* ManifestName = PlatformName;

    // The bundle cache and the local version file: the temporary cache folder's "bundles".
    // Needs a Runtime.
    static std::filesystem::path LocalSavePath();
    // The bundles packaged with the game: the package folder's "bundles/android/", as an address
    // that a bundle or file name is appended to. Needs a Runtime.
    static std::string PackagePath();
    // Where bundles and the online version file are fetched from: with Server, AssetsRootUrl
    // followed by "/bundles/android/"; with Local, PackagePath().
    std::string UrlPath() const;
};
ENGINE_JSON_RECORD(AssetBundleSettings, resourceServer, AssetsRootUrl, MaxDownloadingCount, TimeOut,
    MaxRetryTime, OriginLoadStage, VersionFileName)

#pragma once

#include "frame/startup/AssetBundleSettings.hpp"

#include <functional>
#include <string>

// What the start-up chain asks of the asset-bundle manager, which registers its implementation at
// start-up (ServiceSlot<IAssetServices>). Main thread only.
class IAssetServices {
public:
    virtual ~IAssetServices() = default;

    // AssetBundleManager.Init (no failure callback) and SetAssetsUrl with the server's asset root.
    virtual void InitBundles(const AssetBundleSettings& settings, const std::string& assetsUrl) = 0;
    // AssetBundleManager.LoadBaseBundles of `bundleVersion`; `downLoadFinish` becomes its
    // DownLoadFinishAction, run when the base bundles are in (before DownLoadAssetFinsh is sent).
    virtual void LoadBaseBundles(int bundleVersion, std::function<void()> downLoadFinish) = 0;
};

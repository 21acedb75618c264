#include "frame/startup/DownloadGameAssets.hpp"

#include "frame/startup/GameManager.hpp"
#include "frame/startup/IAssetServices.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

void DownloadGameAssets::Execute()
{
    const ConfigSettings& settings = GameManager::Instance().Settings();
    if (!settings.useBundles) {
        DoNextStep();
        return;
    }
    IAssetServices* assets = ServiceSlot<IAssetServices>::Get("The asset bundles");
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get("The version record");
    if (!assets || !backend)
        return;
    assets->InitBundles(settings.assetBundleSettings, backend->AssetsURL());
    assets->LoadBaseBundles(backend->BundleVersion(), FinishAction());
}

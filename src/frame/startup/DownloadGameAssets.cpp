#include "frame/startup/DownloadGameAssets.hpp"

#include "frame/bundles/AssetBundleManager.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"

void DownloadGameAssets::Execute()
{
    const ConfigSettings& settings = GameManager::Instance().Settings();
    if (!settings.useBundles) {
        DoNextStep();
        return;
    }
    AssetBundleManager::SetNetErrorDialog([](const Native::NetReqErrorArgs& args) {
        if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get("The network-error window"))
            windows->ShowLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow, args);
    });
    AssetBundleManager::Init(settings.assetBundleSettings, {});
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get();
    AssetBundleManager::SetAssetsUrl(backend ? backend->AssetsURL() : std::string());
    AssetBundleManager::SetDownLoadFinishAction(FinishAction());
    AssetBundleManager::LoadBaseBundles(backend ? backend->BundleVersion() : 0);
}

#include "frame/startup/InitLocalManagers.hpp"

#include "frame/runtime/LogManager.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"

void InitLocalManagers::Execute()
{
    const ConfigSettings& settings = GameManager::Instance().Settings();
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get("The backend");
    if (backend)
        backend->InitChannel(settings.BundleIdentifier, settings.AppID);
    if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get("The loading window"))
        windows->Init();
    LogManager::Init(settings.showLog);
    if (IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get("The ads manager"))
        analytics->InitAds();
    if (backend) {
        backend->InitLogin();
        backend->InitData();
    }
    ExecuteFinish();
}

void InitLocalManagers::ExecuteFinish()
{
    DoNextStep();
}

#include "frame/hotfix/HotfixManager.hpp"

#include "engine/core/Log.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/EventsManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/GameInfoRequester.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/IAssetServices.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

namespace HotfixModule {

void HotfixManager::InitGlobalManagers()
{
    Engine::Debug::Log("HotfixModule InitGlobalManagers");
    const ConfigSettings& settings = GameManager::Instance().Settings();
    if (IBackendServices* backend = ServiceSlot<IBackendServices>::Get("The request protocol"))
        backend->InitNetwork();
    IAssetServices* assets = ServiceSlot<IAssetServices>::Get("The resource manager");
    if (assets)
        assets->InitAtlases();
    EventsManager::Init(settings.saveType);
    if (assets)
        assets->InitResources(settings.useBundles);
    AudioManager::Instance().Init();
    if (HotfixAdapter::HasHotfixFunc("HotfixModule.UIManager", "Init"))
        HotfixAdapter::CallHotfixFunc("HotfixModule.UIManager", "Init");
    else
        LogManager::Log("The interface manager is not there yet");
}

void HotfixManager::RequestGameInfo()
{
    GameInfoRequester::Request();
}

} // namespace HotfixModule

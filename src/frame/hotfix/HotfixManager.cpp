#include "frame/hotfix/HotfixManager.hpp"

#include "engine/core/Log.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/EventsManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/GameInfoRequester.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

namespace HotfixModule {

void HotfixManager::InitGlobalManagers()
{
    Engine::Debug::Log("HotfixModule InitGlobalManagers");
    const ConfigSettings& settings = GameManager::Instance().Settings();
    if (IBackendServices* backend = ServiceSlot<IBackendServices>::Get("The request protocol"))
        backend->InitNetwork();
    AtlasManager::Init();
    EventsManager::Init(settings.saveType);
    ResourceManager::Init(settings.useBundles);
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

#include "frame/startup/DownloadGameDatas.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"

void DownloadGameDatas::Execute()
{
    using GameDataModule::GameDataManager;
    GameDataManager::SetNetErrorDialog([](const Native::NetReqErrorArgs& args) {
        if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get("The network-error window"))
            windows->ShowLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow, args);
    });
    GameDataManager::Init(GameManager::Instance().Settings().gameDataSettings, FinishAction(), {});
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get();
    GameDataManager::SetAssetsURL(backend ? backend->AssetsURL() : std::string());
    GameDataManager::LoadDatas(backend ? backend->JsonVersion() : 0);
}

void DownloadGameDatas::ExecuteFinish()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LoadGameDataFinish);
    Engine::Debug::Log("下载游戏数据完毕！");
    GameDataModule::GameDataManager::CacheBaseSets();
    if (IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get())
        analytics->PreLoadAds();
    if (Engine::GameObject* debugObj = GameManager::Instance().DebugObj.Get())
        debugObj->SetActive(
            GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey("IsDebug", false));
    HotfixAdapter::InitHotfixManagersWhenGameDataLoadFinish();
    DoNextStep();
}

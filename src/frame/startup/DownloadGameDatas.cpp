#include "frame/startup/DownloadGameDatas.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "frame/startup/StartupTables.hpp"

void DownloadGameDatas::Execute()
{
    StartupTables::Load();
    ExecuteFinish();
}

void DownloadGameDatas::ExecuteFinish()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LoadGameDataFinish);
    Engine::Debug::Log("下载游戏数据完毕！");
    if (IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get())
        analytics->PreLoadAds();
    if (Engine::GameObject* debugObj = GameManager::Instance().DebugObj.Get())
        debugObj->SetActive(StartupTables::Constants().GetBoolByKey("IsDebug", false));
    HotfixAdapter::InitHotfixManagersWhenGameDataLoadFinish();
    DoNextStep();
}

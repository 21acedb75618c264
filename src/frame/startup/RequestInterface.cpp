#include "frame/startup/RequestInterface.hpp"

#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

void RequestInterface::Execute()
{
    GameManager::Instance().GetInfoFinish = FinishAction();
    HotfixAdapter::RequestGameInfo();
}

void RequestInterface::ExecuteFinish()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetUserInfoFinish);
    StartStep::ExecuteFinish();
    if (!GameManager::Instance().TakeFirstPlayerManagersInit())
        return;
    if (IBackendServices* backend = ServiceSlot<IBackendServices>::Get("The lives manager")) {
        backend->InitEnergy();
        backend->InitBuff();
    }
    if (HotfixAdapter::HasHotfixFunc("HotfixModule.GuideManager", "InitForHotFix"))
        HotfixAdapter::GuideManagerInit();
    else
        LogManager::Log("The guides are not there yet");
}

#include "frame/startup/ProcessGameVersions.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

void ProcessGameVersions::Execute()
{
    if (IBackendServices* backend = ServiceSlot<IBackendServices>::Get("The version check"))
        backend->InitVersion(FinishAction(), {}, {});
}

void ProcessGameVersions::ExecuteFinish()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetGameVersionInfoFinish);
    Engine::Debug::Log("获取版本号信息完毕");
    DoNextStep();
}

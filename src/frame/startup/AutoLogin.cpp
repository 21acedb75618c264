#include "frame/startup/AutoLogin.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"

void AutoLogin::Execute()
{
    if (IBackendServices* backend = ServiceSlot<IBackendServices>::Get("The login"))
        backend->AutoLogin(FinishAction());
}

void AutoLogin::ExecuteFinish()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::AutoLoginFinish);
    Engine::Debug::Log("自动登录成功");
    if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get())
        windows->StartLoading();
    DoNextStep();
}

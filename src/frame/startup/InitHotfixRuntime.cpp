#include "frame/startup/InitHotfixRuntime.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"

void InitHotfixRuntime::Execute()
{
    HotfixAdapter::StartHotfix();
    ExecuteFinish();
}

void InitHotfixRuntime::ExecuteFinish()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LoadDllFinish);
    Engine::Debug::Log("加载热更代码DLL完毕");
    DoNextStep();
}

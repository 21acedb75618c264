#include "frame/startup/StartGame.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/startup/GameManager.hpp"

void StartGame::Execute()
{
    Engine::Debug::Log("GameStart!");
    ExecuteFinish();
}

void StartGame::ExecuteFinish()
{
    StartStep::ExecuteFinish();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LoadAssets);
    GameManager::Instance().IsAllStepExcuteFinish = true;
}

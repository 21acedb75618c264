#include "frame/startup/SetGameSettings.hpp"

#include "engine/core/Log.hpp"
#include "frame/startup/GameManager.hpp"

void SetGameSettings::Execute()
{
    GameManager& manager = GameManager::Instance();
    if (!manager.ConfigSettings) {
        Engine::Debug::Log("No ConfigSettings!");
        manager.ConfigSettings = GameManager::LoadConfigSettings();
    }
    manager.SetGameSettings();
    ExecuteFinish();
}

void SetGameSettings::ExecuteFinish()
{
    StartStep::ExecuteFinish();
    Engine::Debug::Log("SetGameSettings Step Finish");
}

#include "frame/startup/SetGameSettings.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/Resources.hpp"
#include "engine/json/JsonRecord.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/GameManager.hpp"

#include <string>

void SetGameSettings::Execute()
{
    GameManager& manager = GameManager::Instance();
    if (!manager.ConfigSettings) {
        Engine::Debug::Log("No ConfigSettings!");
        ConfigSettings settings;
        const std::string key = GameManager::kConfigSettingsKey;
        if (const auto text = Engine::Resources::LoadText(key)) {
            Engine::Json::DocumentScope scope(key);
            const nlohmann::json document = Engine::Json::Parse(*text, key);
            if (document.is_object())
                Engine::Json::ReadRecord(document, settings);
            else if (!document.is_discarded())
                LogManager::LogError(key + ": not an object; the defaults are used");
        } else {
            LogManager::LogError(key + ": no such file; the defaults are used");
        }
        manager.ConfigSettings = settings;
    }
    manager.SetGameSettings();
    ExecuteFinish();
}

void SetGameSettings::ExecuteFinish()
{
    StartStep::ExecuteFinish();
    Engine::Debug::Log("SetGameSettings Step Finish");
}

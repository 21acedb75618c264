/*
 * Reads the settings file while a service object is being constructed and hands out a reference to
 * the settings that object holds.
 */
#include "analytics/AnalyticsSettings.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/DataFolders.hpp"
#include "engine/io/Files.hpp"
#include "frame/runtime/LogManager.hpp"

#include <optional>

namespace {

struct LoadedSettings {
    LoadedSettings()
    {
        constexpr const char* kFile = "Config/AnalyticsSettings.json";
        const std::optional<std::string> text
            = Engine::Files::ReadText(Engine::DataFolders::Instance().PackagePath() / kFile);
        if (!text) {
            LogManager::LogWarning(
                std::string(kFile) + " is missing: the analytics services start without keys");
            // Leaving early keeps the default empty strings, so Get still returns a usable record.
            return;
        }
        const nlohmann::json document = Engine::Json::Parse(*text, kFile);
        // Text that cannot be parsed yields a discarded document, which holds no values to read,
        // so the fields stay empty here too.
        if (!document.is_discarded())
            Engine::Json::ReadValue(document, kFile, settings);
    }
    AnalyticsSettings settings;
};

} // namespace

const AnalyticsSettings& AnalyticsSettings::Get()
{
    return Engine::Service<LoadedSettings>().settings;
}

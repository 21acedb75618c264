#include "engine/ui/Localization.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine::UI {

Localization::Localization(Runtime& runtime)
    : folder_(runtime.Options().assetsDir / "Localization")
{
}

Localization& Localization::Instance()
{
    return Service<Localization>();
}

void Localization::SetLanguage(std::string language)
{
    language_ = std::move(language);
    Table(language_);
}

std::string Localization::GetText(std::string_view key, bool returnKeyWhenMissing)
{
    return GetText(key, language_, returnKeyWhenMissing);
}

std::string Localization::GetText(std::string_view key, std::string_view language, bool returnKeyWhenMissing)
{
    const auto& table = Table(std::string(language));
    if (const auto it = table.find(key); it != table.end())
        return it->second;
    Debug::LogWarning("Localization: no text for \"" + std::string(key) + "\" in " + std::string(language));
    return returnKeyWhenMissing ? std::string(key) : std::string();
}

std::string Localization::Format(std::string_view pattern, std::string_view arg)
{
    std::string text(pattern);
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + arg.size()))
        text.replace(at, 3, arg);
    return text;
}

const std::map<std::string, std::string, std::less<>>& Localization::Table(const std::string& language)
{
    if (const auto it = tables_.find(language); it != tables_.end())
        return it->second;
    auto& table = tables_[language];
    const std::filesystem::path path = folder_ / (language + ".json");
    std::ifstream file(path);
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (!file || !json.is_object()) {
        Debug::LogError("Localization: the text table " + path.string() + " is missing or not a JSON object");
        return table;
    }
    for (const auto& [key, text] : json.items()) {
        if (text.is_string())
            table.emplace(key, text.get<std::string>());
        else
            Debug::LogError("Localization: " + path.string() + ": the text of \"" + key + "\" is not a text");
    }
    return table;
}

} // namespace Engine::UI

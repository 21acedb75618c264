#include "frame/data/GameDataVersion.hpp"

#include "engine/core/Log.hpp"
#include "engine/json/JsonRecord.hpp"
#include "frame/data/DataSetNames.hpp"

namespace GameDataModule {
namespace {
void Report(std::string_view document, const std::string& problem)
{
    Engine::Debug::LogError(std::string(document) + ": " + problem);
}
} // namespace

std::optional<GameDataVersion> GameDataVersion::Parse(std::string_view text, std::string_view documentName)
{
    // Ordered: the members' order is the order of the requests.
    const nlohmann::ordered_json document = Engine::Json::ParseOrdered(text, documentName);
    if (document.is_discarded())
        return std::nullopt;
    if (!document.is_object() || !document.contains("dataVersionDict")
        || !document.at("dataVersionDict").is_object()) {
        Report(documentName, "no dataVersionDict object");
        return std::nullopt;
    }
    GameDataVersion version;
    for (const auto& [name, revision] : document.at("dataVersionDict").items()) {
        if (!DataSetNames::IsKnown(name)) {
            Report(documentName, "dataVersionDict: unknown table \"" + name + "\"; skipped");
            continue;
        }
        std::optional<int> value;
        if (revision.is_number_integer())
            value = Engine::Json::NumberAs<int>(revision.get<double>());
        if (!value)
            Report(documentName, "dataVersionDict: " + name + ": revision is not a 32-bit integer");
        version.dataVersionDict.emplace_back(name, value.value_or(0));
    }
    if (auto it = document.find("gameDataVersion"); it != document.end() && it->is_number_integer()) {
        if (const std::optional<int> value = Engine::Json::NumberAs<int>(it->get<double>()))
            version.gameDataVersion = *value;
        else
            Report(documentName, "gameDataVersion: not a 32-bit integer");
    }
    return version;
}

} // namespace GameDataModule

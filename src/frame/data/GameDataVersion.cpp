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
    nlohmann::ordered_json document;
    try {
        document = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        Report(documentName, std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
    if (!document.is_object() || !document.contains("dataVersionDict")
        || !document["dataVersionDict"].is_object()) {
        Report(documentName, "no dataVersionDict object");
        return std::nullopt;
    }
    GameDataVersion version;
    for (const auto& [name, revision] : document["dataVersionDict"].items()) {
        if (!DataSetNames::IsKnown(name)) {
            Report(documentName, "dataVersionDict: unknown table \"" + name + "\"; skipped");
            continue;
        }
        int value = 0;
        if (revision.is_number_integer())
            value = revision.get<int>();
        else
            Report(documentName, "dataVersionDict: " + name + ": revision is not an integer");
        version.dataVersionDict.emplace_back(name, value);
    }
    if (auto it = document.find("gameDataVersion"); it != document.end() && it->is_number_integer())
        version.gameDataVersion = it->get<int>();
    return version;
}

} // namespace GameDataModule

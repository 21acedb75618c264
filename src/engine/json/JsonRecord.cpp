#include "engine/json/JsonRecord.hpp"

#include "engine/core/Log.hpp"

namespace Engine::Json {
namespace {
thread_local std::string currentDocument = "<json>";
}

DocumentScope::DocumentScope(std::string name)
    : previous_(std::move(currentDocument))
{
    currentDocument = std::move(name);
}

DocumentScope::~DocumentScope()
{
    currentDocument = std::move(previous_);
}

std::string DocumentScope::Current()
{
    return currentDocument;
}

void ReportBadField(std::string_view key, std::string_view problem)
{
    Debug::LogError(currentDocument + ": " + std::string(key) + ": " + std::string(problem));
}

std::string Describe(const nlohmann::json& value)
{
    if (value.is_string())
        return "string \"" + value.get<std::string>() + "\"";
    if (value.is_array())
        return "array";
    if (value.is_object())
        return "object";
    return std::string(value.type_name()) + " " + value.dump();
}

nlohmann::json Parse(std::string_view text, std::string_view documentName)
{
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        Debug::LogError(std::string(documentName) + ": not valid JSON: " + e.what());
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

} // namespace Engine::Json

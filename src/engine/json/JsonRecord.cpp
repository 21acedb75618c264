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

bool WithinDepth(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

namespace {
template <class J> J ParseAs(std::string_view text, std::string_view documentName)
{
    if (!WithinDepth(text)) {
        Debug::LogError(std::string(documentName) + ": nested deeper than " + std::to_string(kMaxDepth)
            + " levels; refused");
        return J(J::value_t::discarded);
    }
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // parse_error for bad text, out_of_range for a number beyond a double (1e400), ...
        Debug::LogError(std::string(documentName) + ": not valid JSON: " + e.what());
        return J(J::value_t::discarded);
    }
}
} // namespace

nlohmann::json Parse(std::string_view text, std::string_view documentName)
{
    return ParseAs<nlohmann::json>(text, documentName);
}

nlohmann::ordered_json ParseOrdered(std::string_view text, std::string_view documentName)
{
    return ParseAs<nlohmann::ordered_json>(text, documentName);
}

} // namespace Engine::Json

#include "frame/data/DataSetReader.hpp"

#include "engine/core/Log.hpp"

namespace GameDataModule::Detail {

void ReportTableProblem(std::string_view problem)
{
    Engine::Debug::LogError(Engine::Json::DocumentScope::Current() + ": " + std::string(problem));
}

const nlohmann::json* FindRowList(const nlohmann::json& document, const char* listName)
{
    if (!document.is_object()) {
        ReportTableProblem("not a JSON object but " + Engine::Json::Describe(document));
        return nullptr;
    }
    auto it = document.find(listName);
    if (it == document.end()) {
        ReportTableProblem(std::string("no member ") + listName);
        return nullptr;
    }
    if (!it->is_array()) {
        ReportTableProblem(std::string(listName) + ": not an array but " + Engine::Json::Describe(*it));
        return nullptr;
    }
    return &*it;
}

std::string RowName(std::size_t index)
{
    return Engine::Json::DocumentScope::Current() + " row " + std::to_string(index + 1);
}

void ReportListsOutOfStep(const std::string& where, std::initializer_list<const char*> names,
    const std::vector<std::size_t>& sizes, std::size_t kept)
{
    std::string text = where + ": lists of unequal length (";
    std::size_t i = 0;
    for (const char* name : names) {
        if (i > 0)
            text += ", ";
        text += std::string(name) + " " + std::to_string(i < sizes.size() ? sizes[i] : 0);
        ++i;
    }
    text += "); each cut to " + std::to_string(kept);
    Engine::Debug::LogError(text);
}

} // namespace GameDataModule::Detail

#pragma once

// Reading of data tables from their JSON files and the index helpers every table shares.
//
// A table file is one JSON object whose member named like the table's row list is an array of
// row objects. Rows are read one by one so that a bad field is logged with the file, the row
// number (from 1) and the field, and a row that is not an object is skipped; the table keeps
// every row it could read.

#include "engine/json/JsonRecord.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// The rows of member `listName` of `document`; problems are logged under the current document.
// `checkRow` (optional) runs on each row read, with the text naming the row in log lines.
template <class Row>
std::vector<Row> ReadRows(const nlohmann::json& document, const char* listName,
    const std::function<void(Row&, const std::string& where)>& checkRow = {});

// Maps each row's key to a copy of the row; a later row with the same key replaces the earlier.
template <class Key, class Row>
std::unordered_map<Key, Row> IndexRows(const std::vector<Row>& rows, Key Row::*key)
{
    std::unordered_map<Key, Row> index;
    for (const Row& row : rows)
        index.insert_or_assign(row.*key, row);
    return index;
}

// The indexed row of `key`, or nullptr. Valid until the index is rebuilt.
template <class Key, class Row> const Row* FindRow(const std::unordered_map<Key, Row>& index, const Key& key)
{
    auto it = index.find(key);
    return it == index.end() ? nullptr : &it->second;
}

// Lists of one row that go position by position (ids and counts, icons and weights): when their
// lengths differ the row is logged and every list is cut to the shortest, so readers may walk
// them in step. `names` names the lists in the same order, for the log line.
template <class... Lists>
void KeepListsInStep(const std::string& where, std::initializer_list<const char*> names, Lists&... lists);

// Builds table T from the text of its file "<T::TypeName>.json": parsed, rows read, then
// OnLoadFinished. Text that is not JSON or has the wrong shape is logged and gives a table with
// the rows that could be read (possibly none). The caller owns the result.
template <class T> std::unique_ptr<T> BuildDataSet(std::string_view jsonText);

// ---------------------------------------------------------------------------------------------

namespace Detail {
// Logs "<document>: <problem>" as an error.
void ReportTableProblem(std::string_view problem);
// Finds the row list member; logs and returns nullptr when the document has the wrong shape.
const nlohmann::json* FindRowList(const nlohmann::json& document, const char* listName);
// "<document> row <n>".
std::string RowName(std::size_t index);
// Logs a row whose step lists have different lengths, naming each list's length.
void ReportListsOutOfStep(const std::string& where, std::initializer_list<const char*> names,
    const std::vector<std::size_t>& sizes, std::size_t kept);
} // namespace Detail

template <class Row>
std::vector<Row> ReadRows(const nlohmann::json& document, const char* listName,
    const std::function<void(Row&, const std::string& where)>& checkRow)
{
    std::vector<Row> rows;
    const nlohmann::json* list = Detail::FindRowList(document, listName);
    if (!list)
        return rows;
    rows.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = Detail::RowName(i);
        Engine::Json::DocumentScope scope(where);
        const nlohmann::json& element = (*list)[i];
        if (!element.is_object()) {
            Detail::ReportTableProblem("not an object but " + Engine::Json::Describe(element) + "; skipped");
            continue;
        }
        Row row;
        Engine::Json::ReadRecord(element, row);
        if (checkRow)
            checkRow(row, where);
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class... Lists>
void KeepListsInStep(const std::string& where, std::initializer_list<const char*> names, Lists&... lists)
{
    const std::vector<std::size_t> sizes { lists.size()... };
    std::size_t shortest = sizes.front();
    std::size_t longest = sizes.front();
    for (std::size_t size : sizes) {
        shortest = std::min(shortest, size);
        longest = std::max(longest, size);
    }
    if (shortest == longest)
        return;
    Detail::ReportListsOutOfStep(where, names, sizes, shortest);
    (lists.resize(shortest), ...);
}

template <class T> std::unique_ptr<T> BuildDataSet(std::string_view jsonText)
{
    const std::string fileName = std::string(T::TypeName) + ".json";
    Engine::Json::DocumentScope scope(fileName);
    auto table = std::make_unique<T>();
    const nlohmann::json document = Engine::Json::Parse(jsonText, fileName);
    if (!document.is_discarded())
        table->ReadJson(document);
    table->OnLoadFinished();
    return table;
}

} // namespace GameDataModule

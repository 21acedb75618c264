#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GameDataModule {

// One constant: its key and its values, all stored as text.
struct NormalConstantData {
    int id = 0;
    std::string key;
    std::vector<std::string> valuesList;
    std::string desc;
};
ENGINE_JSON_RECORD(NormalConstantData, id, key, valuesList, desc)

// The constants table: every tunable number, switch and short list, read by key.
//
// Getters never fail: a missing key gives the getter's default and (except GetFloatByKey) logs
// "key:" + key + " is not find!". A key whose value list is empty is a data error: the
// single-value getters log it and give their default. Lists and maps are returned by value, so a
// result stays valid however many calls follow.
class NormalConstantDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "NormalConstantDataSet";
    // Pairs (threshold, text) in the order of the key's values.
    using IntStringDic = std::vector<std::pair<int, std::string>>;

    // Reads NormalConstantDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`, then their values by `key`; a later row replaces an earlier one.
    void OnLoadFinished() override;
    // Empties NormalConstantDataList; both indexes keep their entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const NormalConstantData* GetConstantDataByID(int id) const;

    // The first value as a decimal integer; 0 when it does not parse or the key is missing.
    int GetIntByKey(const std::string& key) const;
    // The first value as a floating-point number; 0 when it does not parse. A missing key is not logged.
    float GetFloatByKey(const std::string& key) const;
    // The first value unchanged; empty when the key is missing.
    std::string GetStringByKey(const std::string& key) const;
    // True exactly when the first value is "1"; `keyNotFindReturn` when the key is missing.
    bool GetBoolByKey(const std::string& key, bool keyNotFindReturn) const;
    // Every value as a decimal integer, in order. A value that does not parse is logged and the
    // result is empty, as for a missing key.
    std::vector<int> GetIntListByKey(const std::string& key) const;
    // Every value as a floating-point number, in order; a value that does not parse as above.
    std::vector<float> GetFloatListByKey(const std::string& key) const;
    // Every value, in order.
    std::vector<std::string> GetStringListByKey(const std::string& key) const;
    // Each value "n:text" gives the pair (n, text) unless n came before; a value without ":" is
    // skipped, text after a second ":" is dropped and an n that does not parse reads as 0.
    IntStringDic GetIntStringDicByKey(const std::string& key) const;

    std::vector<NormalConstantData> NormalConstantDataList;
    std::unordered_map<int, NormalConstantData> ConstantDataDict;
    std::unordered_map<std::string, std::vector<std::string>> ConstantKeyValueDict;

private:
    // The key's values; nullptr (and the missing-key line unless `quiet`) when it has none.
    const std::vector<std::string>* FindValues(const std::string& key, bool quiet = false) const;
    // The key's first value; nullptr (logged) when the key is missing or its list is empty.
    const std::string* FindFirstValue(const std::string& key, bool quietWhenMissing = false) const;
    template <class T>
    std::vector<T> ParseList(const std::string& key, bool (*parse)(std::string_view, T&)) const;
};

} // namespace GameDataModule

#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A template to pool before a level: the key is `path` followed by `name`.
struct ObjectPoolData {
    int id = 0;
    std::string path;
    std::string name;
    int count = 0;
};
ENGINE_JSON_RECORD(ObjectPoolData, id, path, name, count)

// The templates whose pools are filled before a level.
class ObjectPoolDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "ObjectPoolDataSet";

    // Reads ObjectPoolDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties ObjectPoolDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const ObjectPoolData* GetObjectPoolDataByID(int id) const;

    std::vector<ObjectPoolData> ObjectPoolDataList;
    std::unordered_map<int, ObjectPoolData> ObjectPoolDataDict;
};

} // namespace GameDataModule
